/*
 * Carries out the page editor's commands by joining core edit functions to their dialogs. The
 * table, cell and bookmark commands pass a core function a callback that shows a modal dialog and
 * answers with the user's choice, which the core function then applies to the editor. Several
 * other commands only forward to a free function of the same name. Project settings and the page
 * data set are shared state, read when a command runs, and the code allows for either being
 * absent.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/editor_commands.h"
#include "commands/gui/objects/css_button_command.h"
#include "commands/gui/objects/font_image_commands.h"
#include "commands/gui/objects/rollover_commands.h"

#include "commands/core/links/edit_bookmark.h"
#include "commands/core/pictures/button_to_text.h"
#include "commands/core/pictures/float_and_clear.h"
#include "commands/core/framed_boxes/framed_block_insert.h"
#include "commands/core/framed_boxes/table_block_preset.h"
#include "commands/core/spelling/spell_language.h"
#include "commands/gui/pagefiles/page_backups_dialog.h"
#include "commands/gui/pagefiles/page_presets.h"
#include "commands/gui/spelling/spell_dialog.h"
#include "commands/core/tables/cell_properties.h"
#include "commands/core/tables/table_commands.h"
#include "commands/core/tables/table_properties.h"
#include "commands/gui/tables/table_block_presets_dialog.h"
#include "commands/gui/tables/table_block_presets_window.h"
#include "commands/gui/tables/table_preview_source.h"
#include "commands/gui/tables/table_properties_dialog.h"
#include "editor/gui/clipboard/editor_clipboard.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/links/randomizer_edit_mode.h"
#include "properties/gui/prompts/bookmark_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/tables/cell_properties_dialog.h"
#include "properties/gui/tables/insert_rows_columns_dialog.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_replace.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace vlm {

// The page's text is Unicode inside the editor, so the charset of an 8-bit
// page plays no part in what is pasted; it matters only when the page is saved.
bool EditorCommands::PasteFromClipboard(editor::IEditor& editor, bool unicode, int charset) {
  // Shift held during a paste forces plain text even when the caller did not ask for it.
  if (unicode || IsKeyDown(VK_SHIFT)) return PasteAsPlainText(editor, charset);
  // A clipboard of its own, so the paste does not come back to this port.
  return editor::EditorClipboard(editor).Paste();
}

bool EditorCommands::PasteAsPlainText(editor::IEditor& editor, int) {
  return editor::EditorClipboard(editor).PasteAsText();
}

void EditorCommands::ExecuteTableCommand(editor::IEditor& editor, int code, bool keepBlockParams) {
  // The vlm:: is needed: inside the class the bare name finds this method, not the free function.
  // The same holds for the forwarding calls below that carry it.
  vlm::ExecuteTableCommand(editor, code, keepBlockParams, [](bool listMode) -> std::optional<RowsOrColumnsChoice> {
    props::Tweb_insertcolsrows_frm dialog(DialogOwner());
    // The dialog's flag has the opposite sense of listMode.
    dialog.TableMode = !listMode;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return RowsOrColumnsChoice{dialog.rb_rows->isChecked(), dialog.rb_before->isChecked(), dialog.ud_count->value()};
  });
}

namespace {

// A picture chosen for a cell's or a table's background goes into the site's
// extimages folder under its own name; the panel names it bare, as the
// cell and the table keep it.
void ChooseBackgroundPicture(props::TBackgroundGroup& panel) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return;
  // The folder is remembered before the copy, so the next choice starts there even if this copy
  // fails.
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  const std::string folder = settings->ProjectFolder() + "web/extimages/";
  EnsureFolder(folder);
  // The panel is changed only after the copy succeeds, so a failed copy leaves its old picture
  // name standing.
  if (!CopyFileTo(chosen, folder + FileNameOf(chosen))) {
    ShowMessage("The picture could not be copied into " + folder, kIconError);
    return;
  }
  panel.BgImage->setText(Q(FileNameOf(chosen)));
}

// A generated picture lands in the same folder, named bare in the panel.
bool GenerateBackgroundPicture(props::TBackgroundGroup& panel, const std::string& defaultFile) {
  // Without settings the answer is false and the generator is not run. The callback turns a name
  // such as extimages/cellbg.png into cellbg.png.
  const TWebIni* settings = WebIni();
  return settings && props::RunPanelBackgroundGenerator(
                         panel, settings->ProjectFolder(), "patterns", false, defaultFile,
                         [](const std::string& image) { return ReplaceFirst(image, "extimages/", ""); });
}

}  // namespace

// Runs the table dialog and afterwards brings the pictures of a chosen box preset into the
// project. The result tells whether the user pressed OK, not whether anything changed.
bool EditorCommands::EditTableProperties(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  // Kept outside the callback because the box name and position are needed once the dialog is
  // gone.
  std::optional<TablePropertiesForm> chosen;
  const bool changed = vlm::EditTableProperties(
      editor, [&](const richdoc::Table& copy, const std::string& tag) -> std::optional<TablePropertiesForm> {
        // Modal to the window it was asked from only, so that an open Table
        // Blocks Presets window stays usable beside it; that window is never
        // its owner, as the dialog frees it on closing.
        QWidget* owner = DialogOwner();
        if (owner && owner == TableBlockPresetsWindow()) owner = nullptr;
        Tfrm_tableProperties dialog(TableBlockPresetNames(), settings && settings->HTML_OUTPUT == "HTML5", owner);
        if (owner) dialog.setWindowModality(Qt::WindowModal);
        // The generator's result is dropped here, as nothing more follows for a table; the cell
        // dialog uses it to set the repeat.
        const auto generate = [](props::TBackgroundGroup& panel) { GenerateBackgroundPicture(panel, "tablebg.png"); };
        dialog.SetBackgroundHooks(ChooseBackgroundPicture, generate);
        if (settings) dialog.PresetMedia = settings->ProjectFolder() + "web/extimages/";
        dialog.SetPreview(CurrentPageTablePreview(settings));
        dialog.LoadTable(tag, copy);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        chosen = dialog.Form();
        return chosen;
      });
  // A change must imply an accepted dialog, since chosen is read here without a test of its own.
  // Box positions up to 3 copy nothing; 4 and above bring in the preset's pictures.
  if (changed && settings && chosen->boxPosition > 3) {
    const std::string project = settings->ProjectFolder();
    CopyBoxImages(chosen->boxName, LoadTableBlockPreset(chosen->boxName, project + "web/extimages/"),
                  ProgramFolder() + "webtemplates/", project);
  }
  return chosen.has_value();
}

void EditorCommands::EditCellProperties(editor::IEditor& editor) {
  vlm::EditCellProperties(
      editor, [](const richdoc::CellProperties& first, bool several) -> std::optional<CellPropertiesChoice> {
        props::Tweb_cellProperties_frm dialog(DialogOwner());
        dialog.panels->SetBackgroundHooks(ChooseBackgroundPicture, [](props::TBackgroundGroup& panel) {
          // Only a picture that was really generated resets the repeat box to its first entry;
          // otherwise it stays as it was.
          if (GenerateBackgroundPicture(panel, "cellbg.png")) panel.bgRepeat->setCurrentIndex(0);
        });
        if (const TWebIni* settings = WebIni()) dialog.tooltipPlace.projectFolder = settings->ProjectFolder();
        dialog.tooltipPlace.pageFolder = ObjectPageFolder();
        dialog.tooltipPlace.randomizerEditMode = props::RandomizerEditMode();
        // The charset is taken only from a current page; otherwise the field keeps its default.
        if (Dataset& pages = dm().tabWeb; pages.Active() && !pages.IsEmpty())
          dialog.tooltipPlace.charset = GetPageCharset(pages);
        dialog.LoadCell(first, several);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        CellPropertiesChoice choice;
        // The choice is gathered before the dialog is destroyed at the end of the callback. The
        // vertical alignment is passed on by index but repeat and position by their text, so
        // changing those captions changes what is passed on.
        choice.css = dialog.CellCss();
        choice.colour = dialog.backgroundGroup->BgColor->text().toStdString();
        choice.vAlign = dialog.cb_valign->currentIndex();
        choice.image = dialog.backgroundGroup->BgImage->text().toStdString();
        choice.repeat = dialog.backgroundGroup->bgRepeat->currentText().toStdString();
        choice.position = dialog.backgroundGroup->bgPosition->currentText().toStdString();
        choice.bestWidth = dialog.BestWidth();
        choice.bestHeight = dialog.BestHeight();
        choice.hint = dialog.ChangedHint();
        return choice;
      });
}

void EditorCommands::SetPictureFloat(editor::IEditor& editor, int floatCode) {
  vlm::SetPictureFloat(editor, floatCode);
}

void EditorCommands::SetClearSides(editor::IEditor& editor, int clearCode) { vlm::SetClearSides(editor, clearCode); }

void EditorCommands::ButtonToText(editor::IEditor& editor) { vlm::ButtonToText(editor); }

void EditorCommands::EditCssButton(editor::IEditor& editor, const std::string& presetName) {
  vlm::EditCssButton(editor, presetName);
}

void EditorCommands::EditFontImage(editor::IEditor& editor) { EditCurrentFontImage(editor); }

// The false leaves auto-apply off; the accordion insert passes true for its title pictures.
void EditorCommands::InsertFontImage(editor::IEditor& editor) { vlm::InsertFontImage(editor, false); }

void EditorCommands::InsertRolloverImage(editor::IEditor& editor) { vlm::InsertRolloverImage(editor, false); }

void EditorCommands::EditRolloverHtml(editor::IEditor& editor) { vlm::EditRolloverHtml(editor); }

void EditorCommands::EditBookmark(editor::IEditor& editor, int charset, bool mobile) {
  Dataset& pages = dm().tabWeb;
  // A bookmark's place is given by the page's W_ID, so without a current page nothing happens.
  if (!pages.Active() || pages.IsEmpty()) return;
  const BookmarkPlace place{.pageId = pages.FieldByName("W_ID").AsString(), .charset = charset, .mobile = mobile};
  // The name goes both ways: it fills the edit box and is replaced by the box's text whatever the
  // answer, so the answer alone tells whether the text counts.
  vlm::EditBookmark(editor, place, [](bool existing, std::string& name) {
    props::Tfrm_Bookmark dialog(DialogOwner());
    dialog.setWindowTitle(existing ? "Bookmark properties" : "New Bookmark");
    dialog.btnOk->setText(existing ? "OK" : "Add");
    dialog.btnDelete->setEnabled(existing);
    dialog.edit_txtName_uni->setText(Q(name));
    const int result = dialog.exec();
    name = dialog.edit_txtName_uni->text().toStdString();
    // Any result other than OK or Delete, such as closing the window, counts as cancel.
    return result == props::Tfrm_Bookmark::kOk       ? BookmarkAnswer::kOk
           : result == props::Tfrm_Bookmark::kDelete ? BookmarkAnswer::kDelete
                                                     : BookmarkAnswer::kCancel;
  });
}

void EditorCommands::CheckSpelling(editor::IEditor& editor) {
  // Without a page tree an empty language name is passed on.
  const std::string language = MainWebTree() != nullptr ? MainWebTree()->GetSelectedLanguageName() : std::string();
  const std::unique_ptr<SpellChecker> checker = OpenSpellChecker(language);
  // With no dictionary the command stops here, before it leaves the edited cell.
  if (!checker) {
    ShowMessage(kNoDictionaryMessage, kIconWarning);
    return;
  }
  if (editor.EditedCell()) editor.LeaveCell();  // the walk starts at the top of the page
  RunSpellCheck(editor, *checker, DialogOwner());
}

void EditorCommands::RestorePageBackup(editor::IEditor& editor) { vlm::RestorePageBackup(editor, DialogOwner()); }

// The editor argument is unused in this command and in the layout command below; both act without
// it.
void EditorCommands::SavePageAsPreset(editor::IEditor&) { vlm::SavePageAsPreset(DialogOwner()); }

void EditorCommands::ApplyPageLayout(editor::IEditor&, const std::string& baseName, int pageType) {
  vlm::ApplyPageLayout(baseName, pageType);
}

}  // namespace vlm
