/*
 * Answers questions about page types, typed keys and tree nodes from the arguments alone, without
 * reading the open project or changing anything. The page type rules build on each other: a fixed
 * file name implies a fixed folder, and BoxesForPageType turns these answers into box states.
 * TreePopupPageId works on a node that the caller has already found.
 */
#include "shell/core/ribbon/page_settings_rules.h"

#include <algorithm>

#include "site/core/pages/page_types.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"

namespace vlm {

bool HasFixedFileName(int pageType) { return IsFileNameFixedType(pageType); }

// The intro page is the extra case: its folder is fixed even where its file name can be edited.
bool HasFixedFolder(int pageType) { return pageType == page_type::kIntro || HasFixedFileName(pageType); }

bool IsAdminModeType(int pageType) {
  using namespace page_type;
  return pageType == kLogin || pageType == kNewsletter || (IsScriptPageType(pageType) && pageType != kOnlineEditable) ||
         IsBlogEntryType(pageType);
}

bool IsSettingsProtectedType(int pageType) { return IsDuplicablePageType(pageType); }

int PageLevelOf(int frequencyPosition, int priorityPosition) {
  const int frequency = std::clamp(frequencyPosition, 0, kFrequencyChoices - 1);
  const int priority = std::clamp(priorityPosition, 0, kPriorityChoices - 1);
  // The lowest level is 11 and the highest 80. Priority 10 carries into the next ten: positions 5
  // and 9 give 70, positions 6 and 0 give 71, so each pair keeps its own number.
  return 10 * (frequency + 1) + priority + 1;
}

std::optional<char> FilterFileNameKey(char key) {
  // The unsigned value keeps bytes above 127 from counting as negative and passing as control
  // characters.
  const auto c = static_cast<unsigned char>(key);
  if (c < 32 || c == 127 || key == '-' || key == '.' || key == '_') return key;
  if ((key >= '0' && key <= '9') || (key >= 'a' && key <= 'z')) return key;
  if (key >= 'A' && key <= 'Z') return static_cast<char>(key - 'A' + 'a');
  return std::nullopt;
}

PageSettingsBoxes BoxesForPageType(int pageType) {
  PageSettingsBoxes boxes;
  boxes.fileName = !HasFixedFileName(pageType);
  boxes.folder = !HasFixedFolder(pageType);
  boxes.metaBoxes = pageType != page_type::kMenuSplitter;
  boxes.adminMode = IsAdminModeType(pageType);
  return boxes;
}

std::optional<int> TreePopupPageId(const PageTreeNode& node, int introPageId) {
  // Level 0 holds the languages and the intro page itself.
  if (node.Level() == 0) return node.tag > 0 ? node.tag : introPageId;
  if (node.image == tree_image::kMenu) {
    // Only the first child is looked at; an empty menu, or a first child without a positive tag,
    // gives nothing.
    const PageTreeNode* first = node.FirstChild();
    if (first && first->tag > 0) return first->tag;
    return std::nullopt;
  }
  if (node.tag > 0) return node.tag;
  return std::nullopt;
}

}  // namespace vlm
