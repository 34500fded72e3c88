// What a cog click in the template editor's previews chooses: the action
// after "?action=" turned into a rule of the style sheet, a text style, a
// rule of the administration style sheet, an element picture block, the
// site name or a chart colour, with the element's kind that decides which
// property panels it offers.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

enum class ElementSource {
  kCssRule,
  kTextStyle,
  kAdminRule,
  kElementBlock,
  kSiteName,
  kChartColour,
  kPosition,
  kDragPosition
};

struct ElementChoice {
  ElementSource source = ElementSource::kCssRule;
  std::string name;             // the rule's selector, the text style's name, the colour's name
  std::string previewSelector;  // what live previews address
  int kind = 0;
  bool undo = false;  // restore the template's own rule first
  int block = -1;     // the element picture block
};

// The action of a cog link ("%20" already read as a blank). Css is the
// style sheet being edited (imported templates name their rules by what it
// holds); onAdministration: the click came from the administration preview.
ElementChoice ResolveElementAction(const std::string& action, bool onAdministration, const TWebIni& settings,
                                   const std::string& css);

// The panels one kind of element offers on a preview tab.
struct ElementPanels {
  bool font = false, border = false, borderRadius = false, effects = false, background = false, margins = false,
       padding = false, transform = false, position = false;
};
ElementPanels PanelsForElementKind(bool onAdministration, int kind, const std::string& previewSelector);

// The caption a kind puts over the panels; "" keeps the last.
std::string ElementKindCaption(int kind);

// The template's own rule of an element, from its default styles: the text
// from the selector through the next "}".
std::string DefaultRuleOfElement(const std::string& defaultStyles, const std::string& name);

}  // namespace vlm
