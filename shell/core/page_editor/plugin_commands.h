// The page editor's widget commands: insert a new widget at the caret, edit
// the widget at the caret. Both go through the widget editing port with the
// page the editor shows.
#pragma once
#include <string>

#include "shell/core/page_editor/plugin_editing_port.h"

namespace vlm {

namespace editor {
class IEditor;
}

// The request for the page table's current record (page type, charset -1 in
// UTF-8 projects, script name of special pages, folder); a bare request
// without an open project.
PluginEditRequest PluginRequestForCurrentPage(const std::string& kind, const std::string& params, bool flag);

// Asks for a new widget of Kind and inserts its placeholder picture with the
// returned tag; true when something was inserted.
bool InsertPlugin(editor::IEditor& editor, const std::string& kind, bool flag = false);
// Inserts the placeholder picture of a widget made elsewhere (from a preset).
bool InsertPluginTag(editor::IEditor& editor, const std::string& tag);

// True when the item at the caret is a widget's placeholder.
bool CaretHoldsPlugin(const editor::IEditor& editor);
// Edits the widget at the caret; true when its tag changed.
bool EditPluginAtCaret(editor::IEditor& editor, bool flag = false);

// The placeholder picture's file of a widget tag ("ImageName=sitemap.jpg"),
// "youtube.gif" for a video object, or the kind in lower case + ".gif" when
// the tag names none.
std::string PluginPlaceholderName(const std::string& tag);

// The program's picture of a widget or form field the page names `name`
// ("youtube.gif"): plugins/ + that name, else plugins/ + its base name +
// ".png"; "" when the program has none.
std::string WidgetPictureFile(const std::string& programFolder, const std::string& name);

}  // namespace vlm
