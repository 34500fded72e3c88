// The page editor commands the main window's editor host calls: the shell's
// EditorCommandPort over the command layer. Commands not here yet keep the
// port's own answer, a message that they are not in this version.
#pragma once
#include "shell/core/page_editor/editor_command_port.h"

namespace vlm {

// The current page's folder under the site's web folder ("" for the intro
// page or without a page); object_properties.cpp.
std::string ObjectPageFolder();

class EditorCommands : public EditorCommandPort {
 public:
  // Unicode text (or any paste with Shift held) goes in as plain text; else
  // the clipboard's HTML through the importer, else the editor's own paste.
  bool PasteFromClipboard(editor::IEditor& editor, bool unicode, int charset) override;
  // Nothing when the clipboard holds no text.
  bool PasteAsPlainText(editor::IEditor& editor, int charset) override;
  void ExecuteTableCommand(editor::IEditor& editor, int code, bool keepBlockParams) override;
  // The table at the caret in "Table Properties"; a chosen table-block
  // preset brings its border images into the project.
  bool EditTableProperties(editor::IEditor& editor) override;
  // The selected cells, or the cell holding the caret, in "Cell Properties".
  void EditCellProperties(editor::IEditor& editor) override;
  // A div box opens "Div Properties" (blocks/block_properties_commands.cpp).
  bool EditBlockProperties(editor::IEditor& editor, const std::string& kind) override;
  // A picture opens its properties (object_properties.cpp), text its link.
  void EditCurrentObject(editor::IEditor& editor, const ObjectEditRequest& request) override;
  // Asks for one picture file, which the picture at the caret then shows.
  void ReplaceCurrentImage(editor::IEditor& editor) override;
  // Asks for picture files (several at once) and inserts them at the caret.
  void InsertImages(editor::IEditor& editor) override;
  void InsertImagesWizard(editor::IEditor& editor, int mode, int presetIndex, const std::string& presetName) override;
  void InsertSpecialCharacter(editor::IEditor& editor, int code) override;
  void InsertLoremIpsum(editor::IEditor& editor) override;
  void SetPictureFloat(editor::IEditor& editor, int floatCode) override;
  void SetClearSides(editor::IEditor& editor, int clearCode) override;
  void ButtonToText(editor::IEditor& editor) override;
  // "Button Factory" over the button at the caret or the selected text.
  void EditCssButton(editor::IEditor& editor, const std::string& presetName) override;
  // "Font-Image Generator" over the font image at the caret, or a new one.
  void EditFontImage(editor::IEditor& editor) override;
  void InsertFontImage(editor::IEditor& editor) override;
  // "Insert Rollover Image" at the caret; "Edit Roll-Over Html" on the one there.
  void InsertRolloverImage(editor::IEditor& editor) override;
  void EditRolloverHtml(editor::IEditor& editor) override;
  // Asks in "Bookmark" for the current page; nothing without one.
  void EditBookmark(editor::IEditor& editor, int charset, bool mobile) override;
  // The link under the caret, else the selection or the word at the caret,
  // in the item properties dialog; an emptied address takes the link away,
  // Cancel changes nothing (editor_link_commands.cpp).
  void EditTextLink(editor::IEditor& editor) override;
  // In the dictionary of the selected page's language; says so when it is
  // not installed.
  void CheckSpelling(editor::IEditor& editor) override;
  // The "Embed Media" dialog for a new HTML5 audio or video object.
  void EmbedMedia(editor::IEditor& editor) override;
  // The player dialog for a new audio/video player.
  void InsertMediaPlayer(editor::IEditor& editor) override;
  // The movie chooser for a new Flash object.
  void InsertFlashMovie(editor::IEditor& editor) override;
  // The Flash chooser with the audio players for a new audio object.
  void InsertFlashAudio(editor::IEditor& editor) override;
  // The Flash chooser with the list player's skins for a new audio list.
  void InsertFlashAudioList(editor::IEditor& editor) override;
  // Asks for a name and keeps the current page as a layout preset of its kind.
  void SavePageAsPreset(editor::IEditor& editor) override;
  void ApplyPageLayout(editor::IEditor& editor, const std::string& baseName, int pageType) override;
  // The only backup of the current page at once, else the one chosen in "Page Backups".
  void RestorePageBackup(editor::IEditor& editor) override;
  // Runs the command link's verb (editor_link_commands.cpp).
  void HandleActionLink(editor::IEditor& editor, const std::string& target) override;
  // A frameless template's field as its macro; a menu field in a one-column
  // box of its own (template_field_command.cpp).
  void InsertTemplateField(editor::IEditor& editor, const std::string& field) override;
};

}  // namespace vlm
