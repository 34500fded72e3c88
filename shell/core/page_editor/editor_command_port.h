// The page editor commands the editor host calls (object, table, cell and
// block properties, action links, pastes, spelling, page backups, palette
// fields, table operations, the picture commands, page presets). The command layer
// installs the real commands; a command it does not have yet says in a
// message box that it is not in this version, and the pastes fall back to
// the editor's own.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

// How an object's properties were asked for: by a double-click, by a direct
// code, and from the mini editor with its text style.
struct ObjectEditRequest {
  bool fromDoubleClick = false;
  int directCode = 0;  // 5555 opens a Flash object's own editor
  int styleGroup = 0;
  bool bold = false;
  bool italic = false;
};

class EditorCommandPort {
 public:
  virtual ~EditorCommandPort() = default;

  virtual void EditCurrentObject(editor::IEditor& editor, const ObjectEditRequest& request);
  // The two answer false when the user cancelled the dialog.
  virtual bool EditTableProperties(editor::IEditor& editor);
  virtual void EditCellProperties(editor::IEditor& editor);
  // Layout blocks by their kind: "div", "ul", "hul", "scr", "tab".
  virtual bool EditBlockProperties(editor::IEditor& editor, const std::string& kind);
  // A link target holding "?action=" that our own drag brought.
  virtual void HandleActionLink(editor::IEditor& editor, const std::string& target);
  // Charset -1: the project writes UTF-8. True when something was pasted.
  virtual bool PasteFromClipboard(editor::IEditor& editor, bool unicode, int charset) { return false; }
  virtual bool PasteAsPlainText(editor::IEditor& editor, int charset) { return false; }
  virtual void CheckSpelling(editor::IEditor& editor);
  virtual void RestorePageBackup(editor::IEditor& editor);
  virtual void InsertPaletteField(editor::IEditor& editor, int pageType);
  // Table and block operations by their command code (1 row above, 3 column
  // left, 5 delete rows, 6 delete columns, 7 merge ...); keepBlockParams
  // lets a div box's column settings follow its columns.
  virtual void ExecuteTableCommand(editor::IEditor& editor, int code, bool keepBlockParams);
  // The picture at the caret floats: 0 none, 1 left, 2 right.
  virtual void SetPictureFloat(editor::IEditor& editor, int floatCode);
  // The caret item clears: 0 left, 1 right, 2 both sides, 3 none.
  virtual void SetClearSides(editor::IEditor& editor, int clearCode);
  // The picture commands of the context menu, for the picture at the caret.
  virtual void ReplaceCurrentImage(editor::IEditor& editor);
  // "Insert Pictures": picture files chosen by the user go in at the caret.
  virtual void InsertImages(editor::IEditor& editor);
  // The images wizard, opened on a preset of the ribbon's picture and
  // slideshow menus or in a mode (1 pictures, 3 slideshow, 8 image viewer;
  // 0: the preset's); what it produces goes in at the caret.
  virtual void InsertImagesWizard(editor::IEditor& editor, int mode, int presetIndex, const std::string& presetName);
  // The special characters by their menu code (1 © ... 11 line break, 12 "&").
  virtual void InsertSpecialCharacter(editor::IEditor& editor, int code);
  virtual void InsertLoremIpsum(editor::IEditor& editor);
  // The HTML shown over the roll-over image at the caret.
  virtual void EditRolloverHtml(editor::IEditor& editor);
  // A new roll-over image at the caret.
  virtual void InsertRolloverImage(editor::IEditor& editor);
  virtual void ButtonToText(editor::IEditor& editor);
  // The font image at the caret made again; InsertFontImage makes a new one.
  virtual void EditFontImage(editor::IEditor& editor);
  virtual void InsertFontImage(editor::IEditor& editor);
  // The "Button Factory" for the CSS button at the caret, or a new one. With
  // a preset name and selected text the button is made from the preset
  // without the dialog; with a preset alone the dialog opens on it.
  virtual void EditCssButton(editor::IEditor& editor, const std::string& presetName);
  // "Save Page Layout Preset": the page as a layout preset of its page type.
  virtual void SavePageAsPreset(editor::IEditor& editor);
  // The layout preset BaseName of PageType into the current page.
  virtual void ApplyPageLayout(editor::IEditor& editor, const std::string& baseName, int pageType);
  // Creates, renames or deletes the bookmark at the caret; Mobile keeps the
  // mobile page's bookmark list.
  virtual void EditBookmark(editor::IEditor& editor, int charset, bool mobile);
  // "Hyperlink": the selected text becomes a link through the item
  // properties dialog.
  virtual void EditTextLink(editor::IEditor& editor);
  // "Embed Media": a new HTML5 audio or video object at the caret.
  virtual void EmbedMedia(editor::IEditor& editor);
  // "Audio/Video": a new audio/video player with its play list at the caret.
  virtual void InsertMediaPlayer(editor::IEditor& editor);
  // "Flash Object": a movie file chosen and put at the caret.
  virtual void InsertFlashMovie(editor::IEditor& editor);
  // "Flash Audio": an audio file chosen with one of the program's players.
  virtual void InsertFlashAudio(editor::IEditor& editor);
  // "Audio List": several audio files chosen with a skin of the list player.
  virtual void InsertFlashAudioList(editor::IEditor& editor);
  // A field of a template without a page frame ("LEVEL2MENU" ...).
  virtual void InsertTemplateField(editor::IEditor& editor, const std::string& field);
};

EditorCommandPort& editorCommandPort();
EditorCommandPort* setEditorCommandPort(EditorCommandPort* port);  // nullptr: back to the default

}  // namespace vlm
