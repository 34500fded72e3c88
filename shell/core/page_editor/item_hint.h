// What the status bar says about the object under the mouse in the page
// editor: widgets, forms, Flash objects and pictures by the kind in their
// parameters, links by their target, table cells by their size.
#pragma once
#include <functional>
#include <string>

namespace vlm {

enum class HintItemKind { kPicture, kText, kOther };

struct HintItem {
  HintItemKind kind = HintItemKind::kOther;
  std::string tag;       // the item's parameters
  std::string nameList;  // pictures: file|caption|kind
  int textStyle = 0;
  int width = 0, height = 0;                // the picture item's own size; 0: none
  int graphicWidth = 0, graphicHeight = 0;  // the picture's
};

struct HintOptions {
  bool hintsOn = true;       // ENABLE_OBJECT_HINTS
  bool utf8 = true;          // the project writes UTF-8
  bool htmlButtons = false;  // BTN_HTML set
  // A page's tree path joined with "/"; empty without a project.
  std::function<std::string(int pageId)> pagePath;
};

// The hint of an item; "" for none. Lines are separated by "\n".
std::string ItemHintText(const HintItem& item, const HintOptions& options);

// A link's target from an item's parameters: the part before the first "&",
// blanks restored, URL-decoded, with the page's tree path for page links.
std::string LinkTargetText(const std::string& tag, const HintOptions& options);

// "Cell size: [" width part + height part: a set size as it is, a percentage
// with the actual size in brackets, an unset one only the actual size.
std::string CellSizeText(int setWidth, int actualWidth, int setHeight, int actualHeight);

// Decides what the status bar does with each new hint: an unchanged hint
// does nothing, a new one is shown, and the first empty one after a shown
// hint brings the page caption back.
class HintTracker {
 public:
  enum class Action { kNothing, kShow, kRestoreCaption };
  struct Step {
    Action action = Action::kNothing;
    std::string text;  // for kShow: one line, "&amp;" shown as "&"
  };
  Step Next(const std::string& hint);
  void Clear() { last_.clear(); }

 private:
  std::string last_;
};

}  // namespace vlm
