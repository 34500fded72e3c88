// What each panel of the project settings dialog holds, top to bottom, as
// data: the window builds the widgets from these rows and binds the ones
// named in the settings control table to the model by object name.
#pragma once
#include <span>
#include <string_view>

namespace vlm {

enum class RowKind {
  kEdit,        // a line edit
  kPassword,    // a line edit showing dots
  kCheck,       // a check box with the caption as its text
  kCombo,       // a choice of the items ("|" between them); the model keeps the index or the text
  kBoolChoice,  // a choice of two items, the second meaning on
  kEditCombo,   // an editable choice whose text is the value
  kNumber,      // a spin box
  kNote,        // a fixed text
  kHeading,     // a bold fixed text
  kButton,      // a tool's button; the dialog connects it by object name
  kFolderList,  // the optimisation folders as a check list
};

struct SettingsRow {
  int panel;
  RowKind kind;
  std::string_view objectName;
  std::string_view caption;
  std::string_view items = {};
};

std::span<const SettingsRow> SettingsLayout();

}  // namespace vlm
