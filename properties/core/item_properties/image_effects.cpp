/*
 * Works out which effect a picture's attribute, link and class texts show, and strips the pieces
 * such effects leave in them. It is all text matching without parsing any markup, so the result
 * depends on the order of the tests and removals and on exact spellings. Both main functions
 * change the caller's texts in place.
 */
#include "properties/core/item_properties/image_effects.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm::props {
namespace {

void TakeOutBlock(std::string& s, std::string_view start, std::string_view end) {
  s = ReplaceMarkedBlocks(s, start, end, "", true);
}

}  // namespace

// The first match wins, so an alert in the image text hides any other effect present.
int DetectImageEffect(ImageEffectTexts& texts) {
  texts.imageEvents = Trim(texts.imageEvents);
  const std::string& image = texts.imageEvents;
  const std::string& link = texts.linkEvents;
  if (ContainsNoCase(image, "alert(")) return kEffectAlert;
  if (ContainsNoCase(image, "blend(this)")) return kEffectBlend;
  if (ContainsNoCase(link, "class=\"rover")) return kEffectRollover;
  if (ContainsNoCase(texts.cssClass, "reflect")) return kEffectReflection;
  if (ContainsNoCase(link, "class=\"mbox rover") || ContainsNoCase(link, "changeimages(")) return kEffectRollover;
  if (ContainsNoCase(link, "class=\"imghover\"")) return kEffectBlendHover;
  if (ContainsNoCase(texts.cssClass, "resize")) return kEffectZoom;
  if (ContainsNoCase(image, "hide=\"true\"")) return kEffectBehindDummy;
  if (image.empty() && link.empty()) return kEffectNone;
  if (!image.empty() || ContainsNoCase(link, "changeimages")) return kEffectCustom;
  // Reached with an empty image text and a link that mentions no changeimages: an ordinary link is
  // not a custom effect.
  return kEffectNone;
}

void ClearImageEffects(ImageEffectTexts& texts) {
  std::string& image = texts.imageEvents;
  std::string& link = texts.linkEvents;
  std::string& classes = texts.cssClass;
  TakeOutBlock(image, "alert(", ");");
  TakeOutBlock(image, "name=\"", "\"");
  // "unblend(this)" has to go before "blend(this)", which it contains; the other way round "un"
  // would be left behind.
  for (const char* part : {"id=\"blend_image\"", "unblend(this)", "blend(this)"}) TakeOutFirstNoCase(image, part);
  for (const char* part : {"drag", "resize", "reflect", "blend"}) TakeOutFirstNoCase(classes, part);
  // Handlers become empty only once their calls are gone, so this follows the removals above.
  for (const char* part : {"onmousedown=\"\"", "onmouseover=\"\"", "hide=\"true\"", "onmouseout=\"\""})
    TakeOutFirstNoCase(image, part);
  classes = ReplaceAllNoCase(classes, "imghover", "");
  link = ReplaceAllNoCase(link, "class=\"imghover\"", "");
  TakeOutBlock(link, "changeimages(", "return true;");
  TakeOutBlock(link, "changeimages(", "return true;");
  for (const char* part : {"onmousedown=\"\"", "onmouseover=\"\"", "onmouseout=\"\""}) TakeOutFirstNoCase(link, part);
  TakeOutBlock(link, "rel=\"", "class=\"rover\"");
  classes = Trim(classes);
}

std::string AlertEffectEvents(const std::string& text) {
  // Ampersands are escaped before quotes; otherwise the "&" of a new "&quot;" would be escaped
  // again.
  const std::string script = "alert('" + JsStringText(text) + "');";
  return "onmousedown=\"" + ReplaceAll(ReplaceAll(script, "&", "&amp;"), "\"", "&quot;") + "\"";
}

// The prefix brings its own blank: "blend " before "photo" gives "blend photo", and before an
// empty list just "blend".
void PrefixClass(std::string& cssClass, const std::string& prefix) { cssClass = Trim(prefix + Trim(cssClass)); }

}  // namespace vlm::props
