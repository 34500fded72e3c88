/*
 * Shows the advanced settings of the page record the table stands on and writes them back to that
 * record. The constructor builds the widgets, fills them through LoadSettings and only then
 * connects the signals. The outside link goes into the record at each keystroke or pick, while the
 * other values wait for StoreSettings, which runs after OK. One flag taken from the project's
 * settings decides whether scripts are decoded and encoded and whether the charset box is shown.
 */
#include "commands/gui/pagedialogs/advanced_page_settings_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "commands/core/pagedialogs/page_target.h"
#include "content/core/links/url_properties.h"
#include "foundation/core/web/charsets.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/dataset/dataset.h"
#include "properties/gui/link_picker/internal_link_picker.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/page_table_events.h"

namespace vlm {
namespace {

// Both the caption of the box's last entry and the text StoreSettings compares with to clear the
// page's own charset.
constexpr const char* kUseDefaultCharset = "use default charset";

// A table without the column reads as empty text, so the dialog can open on it.
std::string AdvancedSettingsText(Dataset& pages, const char* column) {
  return pages.HasField(column) ? pages.FieldByName(column).AsString() : std::string();
}

// Puts the record into edit state unless it is there already; typing a link calls this for each
// character.
Dataset& EditablePages(Dataset& pages) {
  if (!IsEditing(pages)) pages.Edit();
  return pages;
}

}  // namespace

// The flag is read once here, so loading and storing agree on the encoding; without project
// settings it is false.
Tfrm_advancedpagesettings::Tfrm_advancedpagesettings(Dataset& pages, QWidget* parent)
    : TfrmDefaultDialog(parent), pages_(pages), utf8_(WebIni() && WebIni()->UNICODE2) {
  setObjectName("frm_advancedpagesettings");
  setWindowTitle("Advanced Page Settings");
  auto* form = new QFormLayout(panelMain);
  form->setContentsMargins(4, 4, 4, 4);
  cb_charset = Named(new QComboBox(panelMain), "cb_charset");
  for (const CharsetChoice& choice : CharsetChoices()) cb_charset->addItem(choice.itemText);
  // Must stay the last entry, since LoadSettings selects it as count() - 1 and the indexes before
  // it belong to CharsetChoices.
  cb_charset->addItem(kUseDefaultCharset);
  lbl_charset = new QLabel("Charset", panelMain);
  form->addRow(lbl_charset, cb_charset);
  cb_mode = Named(new QComboBox(panelMain), "cb_mode");
  cb_mode->addItems({"Left To Right", "Right To Left"});
  form->addRow("Text Direction", cb_mode);
  ed_bodytag = Named(new QLineEdit(panelMain), "ed_bodytag");
  form->addRow("Body Tag", ed_bodytag);
  memo_scripts = Named(new QPlainTextEdit(panelMain), "memo_scripts");
  memo_scripts->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo_scripts->setLineWrapMode(QPlainTextEdit::NoWrap);
  form->addRow("Head Scripts", memo_scripts);
  ed_externlink = Named(new QLineEdit(panelMain), "ed_externlink");
  btn_selectlink = Named(new QToolButton(panelMain), "btn_selectlink");
  btn_selectlink->setText("...");
  btn_selectlink->setToolTip("Link to a page of this site");
  auto* linkRow = new QHBoxLayout();
  linkRow->addWidget(ed_externlink, 1);
  linkRow->addWidget(btn_selectlink);
  form->addRow("Outside Link", linkRow);
  cb_target = Named(new QComboBox(panelMain), "cb_target");
  cb_target->setEditable(true);
  cb_target->addItems({" ", kTargetWholePage, kTargetNewWindow});
  form->addRow("Target", cb_target);
  const QFontMetrics metrics = fontMetrics();
  resize(std::max(width(), metrics.averageCharWidth() * 70), std::max(height(), metrics.height() * 22));

  LoadSettings();
  // textEdited reports the user's typing but not setText, so filling the box from the record does
  // not put the record into edit state.
  connect(ed_externlink, &QLineEdit::textEdited, this, [this](const QString& text) {
    EditablePages(pages_).FieldByName("W_EXTERNLINK").SetString(text.toStdString());
  });
  connect(btn_selectlink, &QToolButton::clicked, this, &Tfrm_advancedpagesettings::ChooseInternalLink);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrm_advancedpagesettings::LoadSettings() {
  const bool charsetShown = !utf8_;
  lbl_charset->setVisible(charsetShown);
  cb_charset->setVisible(charsetShown);
  const Field& charset = pages_.FieldByName("W_CHARSET");
  // Null and empty text both mean that the page has no charset of its own, and the number is read
  // only when there is one.
  const bool ownCharset = !charset.IsNull() && !charset.AsString().empty();
  cb_charset->setCurrentIndex(ownCharset ? CharsetToCharsetIndex(charset.AsInteger()) : cb_charset->count() - 1);
  // Mode 1 is right to left; any other mode shows as left to right.
  cb_mode->setCurrentIndex(GetPageBidiMode(pages_) == 1 ? 1 : 0);
  ed_bodytag->setText(QString::fromStdString(AdvancedSettingsText(pages_, "W_PAGEBODYTAG")));
  const std::string scripts = AdvancedSettingsText(pages_, "W_PAGESCRIPTS");
  std::string shown = scripts;
  // When decoding yields nothing, the stored text is shown as it is, so scripts that did not
  // decode are not presented as an empty box.
  if (utf8_) {
    shown = DecodePageText(scripts, GetPageCharset(pages_));
    if (shown.empty()) shown = scripts;
  }
  memo_scripts->setPlainText(QString::fromStdString(shown));
  ed_externlink->setText(QString::fromStdString(AdvancedSettingsText(pages_, "W_EXTERNLINK")));
  cb_target->setCurrentText(QString::fromStdString(PageTargetBoxText(AdvancedSettingsText(pages_, "W_FRAME"))));
  const int type = pages_.FieldByName("W_PAGETYPE").AsInteger();
  ed_externlink->setEnabled(PageTypeTakesOutsideLink(type));
  btn_selectlink->setEnabled(PageTypeTakesOutsideLink(type));
  cb_target->setEnabled(PageTypeTakesTarget(type));
}

// Lets the user pick a page of the site, starting from the text in the box. The record is written
// here because setText does not raise textEdited.
void Tfrm_advancedpagesettings::ChooseInternalLink() {
  TM_Url_properties link(AdvancedSettingsText(pages_, "W_EXTERNLINK"), GetPageCharset(pages_), utf8_);
  QString chosen = ed_externlink->text(), caption;
  if (!props::SelectInternalLink(this, btn_selectlink, false, false, link, chosen, caption)) return;
  EditablePages(pages_).FieldByName("W_EXTERNLINK").SetString(chosen.toStdString());
  ed_externlink->setText(chosen);
}

// Writes the boxes into the record and leaves it in edit state. The side effects depend on what
// changed: a new target refreshes the menu, a new body tag redraws the page background.
void Tfrm_advancedpagesettings::StoreSettings() {
  const std::string bodyTag = ed_bodytag->text().toStdString();
  // Compared before the field is overwritten; afterwards the two would be equal.
  const bool newBackground = bodyTag != AdvancedSettingsText(pages_, "W_PAGEBODYTAG");
  Dataset& page = EditablePages(pages_);
  page.FieldByName("W_PAGEBODYTAG").SetString(bodyTag);
  const std::string scripts = memo_scripts->toPlainText().toStdString();
  // The counterpart of the decoding in LoadSettings, with the same page charset.
  page.FieldByName("W_PAGESCRIPTS").SetString(utf8_ ? EncodePageText(scripts, GetPageCharset(page)) : scripts);
  // This runs after the dialog has closed, when isVisible() would be false for every widget.
  // isVisibleTo(this) still tells whether the box itself was hidden, and a hidden box leaves the
  // stored charset alone.
  if (cb_charset->isVisibleTo(this)) {
    if (cb_charset->currentText() == kUseDefaultCharset)
      page.FieldByName("W_CHARSET").Clear();
    else
      page.FieldByName("W_CHARSET").SetInteger(CharsetIndexToCharset(cb_charset->currentIndex()));
  }
  // The column may be boolean or integer, and right to left is stored as true or as 1 accordingly.
  Field bidi = page.FieldByName("W_BIDI");
  if (bidi.DataType() == FieldType::Boolean)
    bidi.SetBoolean(cb_mode->currentIndex() == 1);
  else
    bidi.SetInteger(cb_mode->currentIndex());
  const std::string target = PageTargetValue(cb_target->currentText().toStdString());
  if (target != AdvancedSettingsText(page, "W_FRAME")) {
    page.FieldByName("W_FRAME").SetString(target);
    if (WebIni()) WebIni()->RequestMenuRefresh();
  }
  // Comes after the body tag is in the record, since the record is what the call is given.
  if (newBackground) ShowCurrentPageBackground(page);
}

void ShowAdvancedPageSettings(QWidget* owner) {
  if (!RibbonProjectBound()) return;
  Tfrm_advancedpagesettings dialog(CurrentPageTable(), owner);
  if (dialog.exec() == QDialog::Accepted) dialog.StoreSettings();
}

}  // namespace vlm
