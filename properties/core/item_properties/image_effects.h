// The picture effects of the item properties dialog's effect list: which
// one a picture's texts show, and taking every effect out of them before
// another is applied. The texts are the picture's own attributes and
// events, its link's events and its class list.
#pragma once
#include <string>

namespace vlm::props {

// The entries of the effect list, by index.
enum ImageEffect {
  kEffectNone = 0,
  kEffectBlend = 1,
  kEffectRollover = 2,
  kEffectAlert = 3,
  kEffectBlendHover = 4,
  kEffectBehindDummy = 5,
  kEffectZoom = 6,
  kEffectReflection = 7,
  kEffectCustom = 8,
};

struct ImageEffectTexts {
  std::string imageEvents;  // the picture's own attributes and events
  std::string linkEvents;   // the link's attributes and events
  std::string cssClass;
};

// The entry the texts show; trims imageEvents. Tests ignore case.
int DetectImageEffect(ImageEffectTexts& texts);

// Takes out what any effect put into the texts.
void ClearImageEffects(ImageEffectTexts& texts);

// The alert effect's attribute for a typed text: escaped for a JavaScript
// string, and the whole for a double-quoted attribute.
std::string AlertEffectEvents(const std::string& text);

// Prefix put in front of the trimmed class list ("blend ", "resize ", "reflect ").
void PrefixClass(std::string& cssClass, const std::string& prefix);

}  // namespace vlm::props
