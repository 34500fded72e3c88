// A dialog's "Help" action: F1 opens the dialog's entry of the online help.
#pragma once
#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "foundation/core/web/product_links.h"

namespace vlm {

inline QAction* AddHelpAction(QWidget* dialog, long long helpEntry) {
  auto* help = new QAction("Help", dialog);
  help->setObjectName("Action1");
  help->setShortcut(QKeySequence::HelpContents);
  dialog->addAction(help);
  QObject::connect(help, &QAction::triggered, dialog, [helpEntry] { OpenHelpEntry(0, helpEntry); });
  return help;
}

}  // namespace vlm
