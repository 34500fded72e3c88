// The pieces of a style dialog's preview page: section heads, one entry per
// style with its edit (and delete) links and its example, and the editing
// block shown above the list while a style is edited. The member dialogs
// give the texts and examples; names are written as element text.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct StyleListSection {
  std::string headClass;  // "inner_head" or "inner_head_custom"
  std::string title;
  std::string notes;
  bool withAddLink = false;  // the user section offers "add new style"
};

struct StyleListEntry {
  int number = 0;  // what the edit and delete links carry
  std::string name;
  bool userStyle = false;     // user styles can be deleted
  bool editing = false;       // the entry being edited has no links
  bool nameInDelete = false;  // the delete link also names the style
  std::string exampleHtml;    // the example below the entry, as markup
};

std::string StyleSectionHtml(const StyleListSection& section);
std::string StyleEntryHtml(const StyleListEntry& entry);
// Written before the list while a style is edited.
std::string StyleEditingHtml(std::string_view name, std::string_view largeExampleHtml);

// The add command's name: trimmed, every blank removed.
std::string CleanNewStyleName(std::string_view answer);

enum class NewStyleName { kAccepted, kMissing, kTaken };
// Checks a cleaned name against the names list of the last preview page
// (names each followed by "|"), without regard to case.
NewStyleName CheckNewStyleName(std::string_view name, std::string_view namesList);

}  // namespace vlm::props
