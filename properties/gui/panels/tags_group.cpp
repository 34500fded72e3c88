/*
 * Shows a tag's parameter string in four controls and rebuilds the string from them on demand.
 * SetParams splits the string, fills the controls and keeps the string in LastParams. When a
 * control loses focus, the event filter has CheckParamsChanged build the string again and emit
 * editExit if it differs. Reading and building both go through Encoding(), so Charset and Utf8
 * must not change between the two.
 */
#include "properties/gui/panels/tags_group.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>

namespace vlm::props {

TtagsGroup::TtagsGroup(QWidget* parent) : QGroupBox(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setVerticalSpacing(2);
  TagId = new QLineEdit;
  TagClass = new QComboBox;
  TagClass->setEditable(true);
  TagTitle = new QLineEdit;
  TagAttributes = new QLineEdit;
  grid->addWidget(new QLabel("ID"), 0, 0);
  grid->addWidget(new QLabel("Class"), 0, 1);
  grid->addWidget(TagId, 1, 0);
  grid->addWidget(TagClass, 1, 1);
  grid->addWidget(new QLabel("Title"), 2, 0, 1, 2);
  grid->addWidget(TagTitle, 3, 0, 1, 2);
  grid->addWidget(new QLabel("Tag Attributes"), 4, 0, 1, 2);
  grid->addWidget(TagAttributes, 5, 0, 1, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(0, 1);
  for (QWidget* w : {static_cast<QWidget*>(TagId), static_cast<QWidget*>(TagClass), static_cast<QWidget*>(TagTitle),
                     static_cast<QWidget*>(TagAttributes)})
    w->installEventFilter(this);
  // SetParams sets the class text too, so a load also triggers the hint; ClassRules must be filled
  // by then.
  connect(TagClass, &QComboBox::editTextChanged, this, &TtagsGroup::ShowClassHint);
}

void TtagsGroup::SetParams(const std::string& params) {
  const TagParamTexts t = ReadTagParams(params, Encoding());
  TagAttributes->setText(QString::fromStdString(t.attributes));
  TagId->setText(QString::fromStdString(t.id));
  TagTitle->setText(QString::fromStdU16String(t.title));
  TagClass->setEditText(QString::fromStdString(t.cls));
  LastParams = params;
}

std::string TtagsGroup::GetParams() const {
  return BuildTagParams({TagId->text().toStdString(), TagClass->currentText().toStdString(),
                         TagAttributes->text().toStdString(), TagTitle->text().toStdU16String()},
                        Encoding());
}

void TtagsGroup::CheckParamsChanged() {
  // With no receiver connected, LastParams stays as it is, so the change is still reported once
  // one is.
  if (!isSignalConnected(QMetaMethod::fromSignal(&TtagsGroup::editExit))) return;
  const std::string params = GetParams();
  if (params == LastParams) return;
  // Directly connected slots still find the previous string in LastParams; the new one replaces it
  // after they return.
  emit editExit(this);
  LastParams = params;
}

void TtagsGroup::ShowClassHint(const QString& cls) {
  if (!cls.isEmpty()) TagClass->setToolTip(QString::fromStdString(TagClassHint(ClassRules, cls.toStdString())));
}

bool TtagsGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) CheckParamsChanged();
  if (watched == TagId && event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys without text, such as arrows, pass. Returning true drops a refused key before the edit
    // sees it.
    if (!text.isEmpty() && !IsTagIdKey(text.toUcs4().value(0))) return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace vlm::props
