// Controls the widget dialogs share: a list of fixed choices, and a link
// label that opens an outside page in the user's browser.
#pragma once
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <initializer_list>
#include <string>

#include "foundation/core/ports/url_opener.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {

inline QComboBox* FixedChoices(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems(items);
  return box;
}

inline QLabel* LinkLabel(const char* caption, const std::string& url, const char* name, QWidget* parent) {
  auto* label = Named(new QLabel("<a href=\"#\">" + QString(caption).toHtmlEscaped() + "</a>", parent), name);
  label->setTextFormat(Qt::RichText);
  QObject::connect(label, &QLabel::linkActivated, label, [url] { OpenUrlOrSay(url); });
  return label;
}

// The widget dialogs' page: the settings groups down the left, the presets
// bar with its buttons above the preview on the right.
inline void LayOutSettingsAndPreview(QWidget* panel, std::initializer_list<QWidget*> settings,
                                     std::initializer_list<QWidget*> bar, QWidget* preview) {
  auto* column = new QVBoxLayout;
  for (QWidget* group : settings) column->addWidget(group);
  column->addStretch(1);
  auto* buttons = new QHBoxLayout;
  for (QWidget* control : bar) buttons->addWidget(control, control == *bar.begin() ? 1 : 0);
  auto* side = new QVBoxLayout;
  side->addLayout(buttons);
  side->addWidget(preview, 1);
  auto* row = new QHBoxLayout(panel);
  row->addLayout(column);
  row->addLayout(side, 1);
}

}  // namespace vlm
