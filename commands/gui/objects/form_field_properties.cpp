/*
 * Shows the properties dialog for a form object and writes the accepted values back into the
 * item's tag. EditFormFieldProperties reads the tag into a view, using facts about the current
 * page, fills the dialog from it and then picks the way of writing back by the object's kind.
 * Buttons and resized fields are first drawn again through RedrawButtonPicture; when that returns
 * false, WriteFieldTag changes the tag on the existing picture, so the edit is still kept. Text
 * from the dialog is mostly passed through the tab's PageText before it goes into a tag, while
 * captions for drawing are passed as plain UTF-8.
 */
#include "commands/gui/objects/form_field_properties.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "commands/core/links/link_params_builder.h"
#include "commands/core/objects/email_field_setting.h"
#include "commands/core/objects/form_field_writebacks.h"
#include "commands/core/objects/object_writebacks.h"
#include "document/core/item_tag.h"
#include "editor/core/toolbar/text_button.h"
#include "foundation/gui/dialogs/dialog_owner.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/page_field_names.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/dataset/dataset.h"
#include "properties/core/item_properties/form_field_view.h"
#include "properties/gui/item_properties/form_field_tab.h"
#include "properties/gui/item_properties/web_properties_dialog.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/language_table.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The tag without its closing "&%", as the button maker takes parameters.
std::string FieldButtonParams(std::string tag) {
  // The percent sign has to go first, because the loop would stop at it. "&name=city&%" becomes
  // "&name=city&" and then "&name=city"; a tag without the percent sign still loses its closing
  // ampersands.
  if (tag.ends_with("%")) tag.pop_back();
  while (tag.ends_with("&")) tag.pop_back();
  return tag;
}

// Reads the picture at the caret afresh and changes only its tag and alignment, so its name and
// size stay. Without a picture there it does nothing.
void WriteFieldTag(editor::IEditor& editor, const std::string& params, int align) {
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!info) return;
  info->tag = richdoc::ParamsToItemTag(params, "&");
  info->align = align;
  editor.SetCurrentPictureInfo(*info);
}

props::FormFieldContext FieldPageContext(const std::string& kind, bool miniEditor) {
  props::FormFieldContext context{.kind = kind, .miniEditor = miniEditor};
  Dataset& pages = dm().tabWeb;
  // In the mini editor, or without a current page, only the kind and the editor flag are filled
  // in. The test also has to come before the field reads below, which need a current record.
  if (miniEditor || !pages.Active() || pages.IsEmpty()) return context;
  context.pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  context.emailFieldName = ReadEmailFieldName(pageSettingsStore(), context.pageType, PageIdOf(pages));
  // The language column may be absent from the page table, in which case the language code keeps
  // its default.
  if (pages.HasField("W_LANGUAGE"))
    context.languageCode = GetLanguageCode(DecodePageText(pages.FieldByName("W_LANGUAGE").AsString(), -1), false);
  return context;
}

// Gathers the tab's controls into one plain record for FormFieldTag, whatever the kind. Some
// values come from the view instead, because they describe how the field was read and not what was
// typed.
FormFieldEdit FieldEditOf(const props::FormFieldTab& tab, const props::FormFieldView& view, const std::string& kind) {
  FormFieldEdit edit;
  edit.kind = kind;
  edit.fieldName = tab.PageText(tab.ed_fieldName->text());
  edit.events = tab.PageText(tab.ed_events->text());
  edit.id = tab.PageText(tab.ed_inp_id->text());
  edit.title = tab.PageText(tab.ed_inp_title->text());
  edit.friendlyName = tab.PageText(tab.ed_friendly_name->text());
  edit.valueText = tab.PageText(tab.memo_defaultValue->toPlainText());
  edit.predefinedList = !view.requestList.listName.empty();
  edit.defaultText = tab.PageText(tab.cmb_defaultvalue->currentText());
  edit.gridRows = tab.GridRows();
  // The same combo box also supplies the default text above and the checked state below, since one
  // control serves several kinds of field.
  edit.language = tab.cmb_defaultvalue->currentText().toStdString();
  edit.pickerFormat = tab.cmb_pickerFormat->currentText().toStdString();
  // The first entry of the combo box stands for checked; reordering its entries would turn the
  // state round.
  edit.checked = tab.cmb_defaultvalue->currentIndex() == 0;
  edit.maxLengthEnabled = tab.ud_maxLength->isEnabled();
  edit.maxLength = tab.ud_maxLength->value();
  edit.cols = tab.ud_inp_size->value();
  edit.rows = tab.ud_inp_rows->value();
  edit.multiple = tab.chb_multiple->isChecked();
  edit.multiFilesUpload = tab.chb_multifilesupload->isChecked();
  edit.width = tab.ed_inp_width->text().toStdString();
  edit.height = tab.ed_inp_height->text().toStdString();
  edit.editSettingsShown = view.panels.editSettings;
  edit.required = tab.chb_properties_fieldrequired->isChecked();
  edit.isEmail = tab.chb_properties_fieldisemail->isChecked();
  return edit;
}

// Builds the new tag and then decides whether the picture must be drawn again. A FORMBUTTON always
// tries a redraw, but a BUTTON only when its caption differs from the one in the old tag. If a
// BUTTON keeps the caption "Send" and only its title changes, the picture stays and just the tag
// is written.
void WriteFormButtonBack(editor::IEditor& editor, const props::FormFieldTab& tab, const std::string& kind,
                         const std::string& tag) {
  FormButtonEdit edit;
  edit.caption = tab.PageText(tab.ed_formbtncaption->text());
  edit.buttonType = tab.cmb_buttontype->currentText().toStdString();
  edit.fieldName = tab.PageText(tab.ed_fieldName->text());
  edit.id = tab.PageText(tab.ed_inp_id->text());
  edit.title = tab.PageText(tab.ed_inp_title->text());
  edit.friendlyName = tab.PageText(tab.ed_friendly_name->text());
  edit.actions = tab.PageText(tab.ed_events->text());
  const std::string newTag = FormButtonTag(tag, edit);
  // The stored caption is decoded first, so that escaping alone does not count as a change.
  const bool captionChanged = UrlDecode(ExtractBetween(tag, "&caption=", "&")) != edit.caption;
  const bool redraw = kind != "BUTTON" || captionChanged;
  if (redraw &&
      RedrawButtonPicture(editor, tab.ed_formbtncaption->text().toStdString(), "FIELDBUTTON#FORMBUTTON", newTag, 0, 0))
    return;
  WriteFieldTag(editor, newTag, 0);
}

}  // namespace

// Draws the button for the item at the caret by selecting that item and running the button maker
// over it. True means the new picture already carries the tag's parameters, so the caller must not
// write the tag again. False leaves the tag to the caller.
bool RedrawButtonPicture(editor::IEditor& editor, const std::string& caption, const std::string& kind,
                         const std::string& tag, int width, int height, bool link) {
  PageEditorHost* host = MainPageEditor();
  // The item is selected last, so a missing editor host or an empty caption returns without
  // touching the selection.
  if (!host || caption.empty() || !editor.SelectItem()) return false;
  const editor::ButtonRequest request{.caption = caption,
                                      .height = height,
                                      .width = width,
                                      .kind = kind,
                                      .params = FieldButtonParams(tag),
                                      .link = link};
  // A non-empty result from the button maker counts as success. The selection is dropped only on
  // failure here; after a success that is left to the caller.
  if (!editor::InsertButton(editor, host->ButtonPlace(), request).empty()) return true;
  editor.Deselect();
  return false;
}

// IMAGE is turned away first, so it is never edited as a form field, whatever IsFormFieldKind
// answers for it.
bool EditsAsFormField(const std::string& type) { return type != "IMAGE" && props::IsFormFieldKind(type); }

// Nothing is written unless the dialog is accepted. The kind and tag below are references into the
// object, so it must stay alive and unchanged until the function ends.
void EditFormFieldProperties(editor::IEditor& editor, const editor::PictureInfo& info, const ObjectType& object,
                             bool miniEditor) {
  const std::string& kind = object.type;
  const std::string& tag = object.tag;
  const TWebIni* settings = WebIni();
  const props::FormFieldContext context = FieldPageContext(kind, miniEditor);
  const props::FormFieldView view = props::ReadFormField(tag, context);
  props::RequestListEntries requestList;
  // Entries are loaded only when the tag names a request list and the project settings exist;
  // otherwise the dialog gets an empty list.
  if (!view.requestList.listName.empty() && settings) {
    const props::RequestListSource& source = view.requestList;
    requestList =
        props::FillComboFromRequestIni(settings->projectTemplateFolder, ProgramFolder(), settings->ProjectFolder(),
                                       source.listName, source.selectText, source.defaultText, "", source.region);
  }
  Dataset& pages = dm().tabWeb;
  // Without a current page the charset is 0, and without project settings the second flag is true.
  const props::PageTextEncoding encoding{pages.Active() && !pages.IsEmpty() ? GetPageCharset(pages) : 0,
                                         !settings || settings->UNICODE2};
  props::Tweb_properties_frm dialog(DialogOwner());
  dialog.LoadFormField(view, encoding, requestList);
  if (dialog.exec() != QDialog::Accepted) return;
  // The tab belongs to the dialog, so its controls can be read for as long as the dialog object is
  // in scope.
  const props::FormFieldTab& tab = *dialog.tab_formobject;

  // Opened after acceptance, the group takes in a redraw or a plain tag change as one undo step.
  editor::UndoGroupGuard step(editor, "field properties");
  if (kind == "EDAREA") {
    const EditableAreaValues values{.fieldName = FieldCaptionToName(tab.PageText(tab.ed_fieldName->text())),
                                    .adminOnly = tab.chb_earea_adminonly->isChecked(),
                                    .singleLine = tab.cmb_areatype->currentIndex(),
                                    .gallery = tab.chb_earea_gallery->isChecked(),
                                    .contentBuilder = tab.chb_contentbuilder->isChecked(),
                                    .global = tab.chb_earea_global->isChecked()};
    // Editable areas and bookmark lists keep the alignment the picture had; the other kinds pass 0
    // when their tag is written.
    WriteFieldTag(editor, EditableAreaTag(tag, values), info.align);
  } else if (kind == "BOOKMARK") {
    WriteFieldTag(
        editor,
        BookmarkListTag(tag, tab.chb_UseCombobox->isChecked(), tab.PageText(tab.cmb_comboFieldName->currentText())),
        info.align);
  } else if (kind == "SHOPCHECKOUT" || kind == "SHOPPAYPALCHECKOUT") {
    const QComboBox& target = *tab.cmb_fieldTarget;
    const std::string newTag =
        ShopButtonTag(tag, GetComboLinkTarget(target.currentIndex(), target.currentText().toStdString()));
    // The kind of button to draw is taken from the picture's own name, split at "|", and not from
    // the object's type.
    if (!RedrawButtonPicture(editor, tab.ed_formbtncaption->text().toStdString(), GetFieldBy(info.name, 3, '|'), newTag,
                             0, 0))
      WriteFieldTag(editor, newTag, 0);
  } else if (kind == "FORMBUTTON" || kind == "BUTTON") {
    // The helper handles both kinds, including the fallback from redrawing to writing only the
    // tag.
    WriteFormButtonBack(editor, tab, kind, tag);
  } else if (view.panels.editSettings || view.panels.value || view.panels.defaultValue) {
    // This branch is for kinds whose view shows at least one of the three panels. Any other kind
    // falls through with nothing written.
    const FormFieldEdit edit = FieldEditOf(tab, view, kind);
    const FormFieldTagResult result = FormFieldTag(tag, edit);
    // A renamed e-mail field stays the page's e-mail field.
    if (view.isEmailField)
      KeepEmailFieldName(pageSettingsStore(), context.pageType, PageIdOf(pages), view.fieldName, edit.fieldName);
    const bool sized = kind == "EDIT" || kind == "LIST" || kind == "MEMO";
    // A size of 0 in the result never counts as a change, and height matters only for MEMO. An
    // EDIT going from width 150 to 200 is resized; a LIST that differs only in height is not.
    const bool resized = (result.width > 0 && result.width != info.width) ||
                         (kind == "MEMO" && result.height > 0 && result.height != info.height);
    // The friendly name is drawn on the field when there is one, otherwise the field name.
    const std::string caption = tab.ed_friendly_name->text().isEmpty() ? tab.ed_fieldName->text().toStdString()
                                                                       : tab.ed_friendly_name->text().toStdString();
    // The order of the tests matters: the redraw is tried only for a sized kind whose size
    // changed. If a test fails or the redraw does not succeed, the new tag goes onto the existing
    // picture.
    if (!(sized && resized &&
          RedrawButtonPicture(editor, caption, "FIELDBUTTON#" + kind, result.tag, result.width, result.height)))
      WriteFieldTag(editor, result.tag, 0);
  }
  // Clears the selection a successful redraw may have left; a cancelled dialog returns before
  // reaching this.
  editor.Deselect();
}

}  // namespace vlm
