/*
 * Turns layout rows into form pages and carries values between their widgets and the settings
 * model. Every widget made here gets its row's object name, and loading and storing look it up by
 * that name from the control table. Both walk the same table with the same order of type checks,
 * so a change to how one kind is loaded needs its counterpart in storing. No state is kept here,
 * apart from a property set on choices to mark on/off pairs.
 */
#include "publishing/gui/settings/settings_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "publishing/core/settings/project_settings_model.h"
#include "publishing/core/settings/settings_controls.h"
#include "publishing/gui/settings/settings_layout.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

// The parent owns the new widget. A new row kind needs a case here, otherwise the pointer is still
// null when the name is set at the end.
QWidget* MakeWidget(const SettingsRow& row, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (row.kind) {
    case RowKind::kEdit:
    case RowKind::kPassword: {
      auto* edit = new QLineEdit(parent);
      if (row.kind == RowKind::kPassword) edit->setEchoMode(QLineEdit::Password);
      widget = edit;
      break;
    }
    case RowKind::kCheck: widget = new QCheckBox(Q(row.caption), parent); break;
    case RowKind::kCombo:
    case RowKind::kBoolChoice:
    case RowKind::kEditCombo: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(row.kind == RowKind::kEditCombo);
      // Splitting an empty string would give one blank item, so choices without items are left
      // empty. "No|ssl|tls" gives three items with indexes 0 to 2.
      if (!row.items.empty()) combo->addItems(Q(row.items).split('|'));
      // The row is not at hand when values are loaded and stored, so the widget itself remembers
      // that it is an on/off pair.
      combo->setProperty("boolChoice", row.kind == RowKind::kBoolChoice);
      widget = combo;
      break;
    }
    case RowKind::kNumber: {
      auto* spin = new QSpinBox(parent);
      // A spin box clamps to its range, so a stored 12000 would show as 9999 and be stored back as
      // that.
      spin->setRange(0, 9999);
      widget = spin;
      break;
    }
    case RowKind::kNote:
    case RowKind::kHeading: {
      auto* label = new QLabel(Q(row.caption), parent);
      label->setWordWrap(true);
      if (row.kind == RowKind::kHeading) label->setStyleSheet("font-weight: bold");
      widget = label;
      break;
    }
    case RowKind::kButton: widget = new QPushButton(Q(row.caption), parent); break;
    // The list starts empty. Its items must be added before LoadSettingsWidgets runs, because that
    // only ticks items already there.
    case RowKind::kFolderList:
      widget = new QListWidget(parent);
      widget->setMinimumHeight(160);
      break;
  }
  widget->setObjectName(Q(row.objectName));
  return widget;
}

// The excluded kinds carry the caption as their own text. A field with an empty caption, such as
// "uploadToFolder", also takes the full width.
bool Captioned(const SettingsRow& row) {
  return row.kind != RowKind::kCheck && row.kind != RowKind::kNote && row.kind != RowKind::kHeading &&
         row.kind != RowKind::kButton && !row.caption.empty();
}

}  // namespace

// A panel number without rows, such as 7 or 11, still gives a page with an empty form layout, to
// which other code can add its own rows.
QWidget* BuildSettingsPanel(int panel, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(QString("panel%1").arg(panel));
  auto* form = new QFormLayout(page);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const SettingsRow& row : SettingsLayout()) {
    if (row.panel != panel) continue;
    QWidget* widget = MakeWidget(row, page);
    if (Captioned(row)) {
      auto* caption = new QLabel(Q(row.caption), page);
      caption->setWordWrap(true);
      caption->setBuddy(widget);
      form->addRow(caption, widget);
    } else {
      form->addRow(widget);
    }
  }
  return page;
}

// Accepts null, so a failed lookup can be passed straight in. A full-width row has no label in the
// form, and then only the widget changes.
void ShowSettingsRow(QWidget* field, bool visible) {
  if (!field) return;
  field->setVisible(visible);
  if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
    if (QWidget* label = form->labelForField(field)) label->setVisible(visible);
}

// The first type that fits decides how the value is shown. A control without a widget under this
// root matches none of the casts and is skipped.
void LoadSettingsWidgets(QWidget& root, const ProjectSettingsModel& model) {
  for (const SettingsControl& control : ProjectSettingsControls()) {
    QWidget* widget = root.findChild<QWidget*>(Q(control.objectName));
    const std::string value = model.Text(control.objectName);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      check->setChecked(ParseBoolExpr(value));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setText(Q(value));
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
      spin->setValue(ParseInt(value, 0));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // The on/off pair is tested first, then the index rules, then the text. A text that matches
      // no item makes findText return -1, which is raised to 0, so the first item is shown.
      if (combo->property("boolChoice").toBool())
        combo->setCurrentIndex(ParseBoolExpr(value) ? 1 : 0);
      else if (control.rule == FieldRule::kIndex || control.rule == FieldRule::kFirstItem)
        combo->setCurrentIndex(ParseInt(value, 0));
      else if (combo->isEditable())
        combo->setCurrentText(Q(value));
      else
        combo->setCurrentIndex(std::max(0, combo->findText(Q(value), Qt::MatchFixedString)));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // FindField's result counts as found only above 0.
        item->setCheckState(FindField(value, item->text().toStdString()) > 0 ? Qt::Checked : Qt::Unchecked);
      }
    }
  }
}

// The widgets are only read; values go to the model by control name. Controls without a widget
// leave the model's value as it was.
void StoreSettingsWidgets(const QWidget& root, ProjectSettingsModel& model) {
  for (const SettingsControl& control : ProjectSettingsControls()) {
    const QWidget* widget = root.findChild<QWidget*>(Q(control.objectName));
    if (auto* check = qobject_cast<const QCheckBox*>(widget)) {
      model.SetChecked(control.objectName, check->isChecked());
    } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      model.SetText(control.objectName, edit->text().toStdString());
    } else if (auto* spin = qobject_cast<const QSpinBox*>(widget)) {
      model.SetText(control.objectName, std::to_string(spin->value()));
    } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
      // Must mirror the cases in LoadSettingsWidgets: index 1 of an on/off pair means on, the
      // index rules store a number such as "2", and the rest store the visible text.
      if (combo->property("boolChoice").toBool())
        model.SetChecked(control.objectName, combo->currentIndex() == 1);
      else if (control.rule == FieldRule::kIndex || control.rule == FieldRule::kFirstItem)
        model.SetText(control.objectName, std::to_string(combo->currentIndex()));
      else
        model.SetText(control.objectName, combo->currentText().toStdString());
    } else if (auto* list = qobject_cast<const QListWidget*>(widget)) {
      // Ticked "images" and "docs" give "images|docs|"; with nothing ticked the stored text is
      // empty.
      std::string names;
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) names += list->item(i)->text().toStdString() + "|";
      model.SetText(control.objectName, names);
    }
  }
}

}  // namespace vlm
