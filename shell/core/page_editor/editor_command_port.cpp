/*
 * Supplies the default behaviour of the page editor's commands: all those defined here except
 * InsertPaletteField only tell the user that the command is not in this version, and leave the
 * editor untouched. Callers fetch the port through editorCommandPort() and call it virtually, so a
 * derived port overrides the commands it has and keeps these messages for the rest.
 */
#include "shell/core/page_editor/editor_command_port.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"
#include "shell/core/page_editor/palette_port.h"

namespace vlm {
namespace {

// The caption of a layout block's properties command, by the block's kind.
std::string BlockPropertiesCaption(const std::string& kind) {
  // The whole string must match, so a kind outside this list, such as "vtab", gets the plain
  // "Properties" caption.
  if (kind == "div") return "Div Properties";
  if (kind == "ul") return "Vertical List Properties";
  if (kind == "hul") return "Accordion properties";
  if (kind == "scr") return "Slidebar properties";
  if (kind == "tab") return "Tabs Properties";
  return "Properties";
}

}  // namespace

// The request is ignored: a double-click and a direct code end in the same message.
void EditorCommandPort::EditCurrentObject(editor::IEditor&, const ObjectEditRequest&) {
  SayNotInThisVersion("Editing this object");
}
bool EditorCommandPort::EditTableProperties(editor::IEditor&) {
  SayNotInThisVersion("Table Properties");
  return true;  // nothing was cancelled
}
void EditorCommandPort::EditCellProperties(editor::IEditor&) { SayNotInThisVersion("Cell Properties"); }
bool EditorCommandPort::EditBlockProperties(editor::IEditor&, const std::string& kind) {
  SayNotInThisVersion(BlockPropertiesCaption(kind));
  // True for the same reason as in EditTableProperties: false would tell the caller that the user
  // cancelled the dialog.
  return true;
}
void EditorCommandPort::HandleActionLink(editor::IEditor&, const std::string&) {
  SayNotInThisVersion("This page command link");
}
void EditorCommandPort::CheckSpelling(editor::IEditor&) { SayNotInThisVersion("Spelling"); }
void EditorCommandPort::EditBookmark(editor::IEditor&, int, bool) { SayNotInThisVersion("Bookmark"); }
void EditorCommandPort::EditTextLink(editor::IEditor&) { SayNotInThisVersion("Hyperlink"); }
void EditorCommandPort::RestorePageBackup(editor::IEditor&) { SayNotInThisVersion("Restore page from back-up"); }
// The one default that does real work: the editor and page type go on unchanged to the palette
// port, which is asked for on each call and not kept here.
void EditorCommandPort::InsertPaletteField(editor::IEditor& editor, int pageType) {
  palettePort().InsertSelected(editor, pageType);
}
// The command code is not looked at, so row, column and merge operations all give the same general
// message.
void EditorCommandPort::ExecuteTableCommand(editor::IEditor&, int, bool) { SayNotInThisVersion("This table command"); }
void EditorCommandPort::SetPictureFloat(editor::IEditor&, int) { SayNotInThisVersion("Picture alignment"); }
void EditorCommandPort::SetClearSides(editor::IEditor&, int) { SayNotInThisVersion("Clear"); }
void EditorCommandPort::ReplaceCurrentImage(editor::IEditor&) { SayNotInThisVersion("Replace Image"); }
void EditorCommandPort::InsertImages(editor::IEditor&) { SayNotInThisVersion("Insert Pictures"); }
// Shares its caption with InsertImages, as mode and preset are ignored. Neither calls the other,
// so a port that overrides one still shows this message for the other.
void EditorCommandPort::InsertImagesWizard(editor::IEditor&, int, int, const std::string&) {
  SayNotInThisVersion("Insert Pictures");
}
void EditorCommandPort::InsertSpecialCharacter(editor::IEditor&, int) { SayNotInThisVersion("Special Characters"); }
void EditorCommandPort::InsertLoremIpsum(editor::IEditor&) { SayNotInThisVersion("Lorem Ipsum"); }
void EditorCommandPort::EditRolloverHtml(editor::IEditor&) { SayNotInThisVersion("Edit Roll-Over Html"); }
void EditorCommandPort::InsertRolloverImage(editor::IEditor&) { SayNotInThisVersion("The roll-over image"); }
void EditorCommandPort::ButtonToText(editor::IEditor&) { SayNotInThisVersion("Button To Text"); }
void EditorCommandPort::EditFontImage(editor::IEditor&) { SayNotInThisVersion("Font Image"); }
void EditorCommandPort::InsertFontImage(editor::IEditor&) { SayNotInThisVersion("Font Image"); }
void EditorCommandPort::EditCssButton(editor::IEditor&, const std::string&) {
  SayNotInThisVersion("The Button Factory");
}
void EditorCommandPort::SavePageAsPreset(editor::IEditor&) { SayNotInThisVersion("Save Page Layout Preset"); }
// Neither the preset name nor the page type is used, so the page keeps its content.
void EditorCommandPort::ApplyPageLayout(editor::IEditor&, const std::string&, int) {
  SayNotInThisVersion("Page layout presets");
}
void EditorCommandPort::EmbedMedia(editor::IEditor&) { SayNotInThisVersion("Embed Media"); }
void EditorCommandPort::InsertMediaPlayer(editor::IEditor&) { SayNotInThisVersion("Audio/Video"); }
void EditorCommandPort::InsertFlashMovie(editor::IEditor&) { SayNotInThisVersion("Flash Object"); }
void EditorCommandPort::InsertFlashAudio(editor::IEditor&) { SayNotInThisVersion("Flash Audio"); }
void EditorCommandPort::InsertFlashAudioList(editor::IEditor&) { SayNotInThisVersion("Audio List"); }
// The field name becomes part of the message: "LEVEL2MENU" gives "The template field LEVEL2MENU".
void EditorCommandPort::InsertTemplateField(editor::IEditor&, const std::string& field) {
  SayNotInThisVersion("The template field " + field);
}

// Reads the same slot that setEditorCommandPort writes. Fetch the port anew for each command: a
// reference kept across a swap still names the earlier port, which its owner may have destroyed by
// then.
EditorCommandPort& editorCommandPort() { return SlotWithDefault<EditorCommandPort>().get(); }
EditorCommandPort* setEditorCommandPort(EditorCommandPort* port) {
  return SlotWithDefault<EditorCommandPort>().set(port);
}

}  // namespace vlm
