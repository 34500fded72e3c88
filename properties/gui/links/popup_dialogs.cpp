/*
 * Runs one of two small frameless forms for the window options of a link, copying them from the
 * link record into the fields and back. EditLinkWindowOptions chooses the form and takes both
 * through the same steps: load, size, place, run, store. The record is written only after Save, so
 * leaving a form in another way keeps it as it was. The forms handle sizes and seconds as text and
 * leave the reading and writing of the record's format to the helper functions they call.
 */
#include "properties/gui/links/popup_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "foundation/gui/text/qt_strings.h"
#include "properties/core/links/popup_settings.h"
#include "site/gui/drop_down_form.h"

namespace vlm::props {
namespace {

QLineEdit* LinkOptionEdit(QWidget* parent, const char* name, const char* allowed) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // The validator has to match the whole text, so with "[0-9]*" a letter cannot be typed, while an
  // empty field is accepted. The edit owns the validator.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), edit));
  return edit;
}

QPushButton* LinkOptionButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

// There is no Cancel button: Escape, which QDialog turns into a reject, closes the form without
// storing. The title is a plain edit, as it may hold any characters.
Tweb_popup_frm::Tweb_popup_frm(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Tweb_popup_frm");
  setWindowTitle("Popup Settings");
  auto* form = new QFormLayout(this);
  ed_popwidth = LinkOptionEdit(this, "ed_popwidth", "[0-9]*");
  ed_popheight = LinkOptionEdit(this, "ed_popheight", "[0-9]*");
  ed_poptitle = new QLineEdit(this);
  ed_poptitle->setObjectName("ed_poptitle");
  chb_closeafter = new QCheckBox("Close After", this);
  chb_closeafter->setObjectName("chb_closeafter");
  ed_popseconds = LinkOptionEdit(this, "ed_popseconds", "[0-9]*");
  form->addRow("Width", ed_popwidth);
  form->addRow("Height", ed_popheight);
  form->addRow("Title", ed_poptitle);
  auto* close = new QHBoxLayout;
  close->addWidget(chb_closeafter);
  close->addWidget(ed_popseconds);
  form->addRow(close);
  btn_save = LinkOptionButton(this, "btn_save", "Save");
  // As the default button it also answers Enter, so Enter in a field saves.
  btn_save->setDefault(true);
  form->addRow(btn_save);
  connect(btn_save, &QPushButton::clicked, this, &QDialog::accept);
}

void Tweb_popup_frm::LoadParams(const TM_Url_properties& props) {
  const PopupFields fields = ReadPopupFields(props);
  ed_popwidth->setText(Q(fields.width));
  ed_popheight->setText(Q(fields.height));
  ed_poptitle->setText(Q(fields.title));
  chb_closeafter->setChecked(fields.closeAfter);
  ed_popseconds->setText(Q(fields.seconds));
}

// The check box and the seconds are handed over separately, so seconds typed while the box is
// clear are passed on too.
void Tweb_popup_frm::StoreParams(TM_Url_properties& props) const {
  StorePopupFields({.width = S(ed_popwidth->text()),
                    .height = S(ed_popheight->text()),
                    .title = S(ed_poptitle->text()),
                    .closeAfter = chb_closeafter->isChecked(),
                    .seconds = S(ed_popseconds->text())},
                   props);
}

Tweb_multibox_frm::Tweb_multibox_frm(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Tweb_multibox_frm");
  setWindowTitle("MultiBox Settings");
  auto* form = new QFormLayout(this);
  chb_autosize = new QCheckBox("Auto-Size", this);
  chb_autosize->setObjectName("chb_autosize");
  ed_mbwidth = LinkOptionEdit(this, "ed_mbwidth", "[0-9]*");
  ed_mbheight = LinkOptionEdit(this, "ed_mbheight", "[0-9]*");
  // Letters, digits and the percent sign are allowed, so "%a1" can be typed but "a 1" cannot.
  ed_mbgroup = LinkOptionEdit(this, "ed_mbgroup", "[%0-9A-Za-z]*");
  form->addRow(chb_autosize);
  form->addRow("Width", ed_mbwidth);
  form->addRow("Height", ed_mbheight);
  form->addRow("Group ID", ed_mbgroup);
  auto* buttons = new QHBoxLayout;
  btn_save = LinkOptionButton(this, "btn_save", "Save");
  btn_save->setDefault(true);
  btn_cancel = LinkOptionButton(this, "btn_cancel", "Cancel");
  buttons->addWidget(btn_save);
  buttons->addWidget(btn_cancel);
  form->addRow(buttons);
  connect(btn_save, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads only the PopParams string, whereas the popup form passes the whole record to its reader.
void Tweb_multibox_frm::LoadParams(const TM_Url_properties& props) {
  const MultiboxFields fields = ReadMultiboxFields(props.PopParams);
  chb_autosize->setChecked(fields.autoSize);
  ed_mbwidth->setText(Q(fields.width));
  ed_mbheight->setText(Q(fields.height));
  ed_mbgroup->setText(Q(fields.group));
}

void Tweb_multibox_frm::StoreParams(TM_Url_properties& props) const {
  // The string is built anew from the four fields and replaces the former one as a whole.
  props.PopParams = MultiboxPopParams({.autoSize = chb_autosize->isChecked(),
                                       .width = S(ed_mbwidth->text()),
                                       .height = S(ed_mbheight->text()),
                                       .group = S(ed_mbgroup->text())});
}

bool EditLinkWindowOptions(QWidget* owner, QWidget* anchor, bool multibox, TM_Url_properties& props) {
  // A generic lambda, because the two forms have LoadParams and StoreParams in common by name
  // only, not through a shared base class.
  const auto run = [&](auto& dialog) {
    dialog.LoadParams(props);
    // Sized before it is placed, so that the position is worked out with the final size. Without
    // an anchor the placing is left to Qt.
    dialog.adjustSize();
    if (anchor) PositionDropDownForm(*anchor, dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.StoreParams(props);
    return true;
  };
  // The form lives on the stack: run is modal and has stored the fields by the time the form is
  // destroyed.
  if (multibox) {
    Tweb_multibox_frm dialog(owner);
    return run(dialog);
  }
  Tweb_popup_frm dialog(owner);
  return run(dialog);
}

}  // namespace vlm::props
