// Presses Ok in the visual Forms dialog once its builder page is ready,
// after running a script in it; a dialog still open after a minute is
// cancelled, so no test hangs.
#pragma once
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWebEnginePage>
#include <memory>

#include "platform/browser/browser_view.h"
#include "specialpages/gui/visual_forms/visual_forms_dialog.h"

namespace vlm::testing {

inline void BuildInBuilderThenOk(Tfrm_forms_visual& dialog, const QString& script) {
  auto* poll = new QTimer(&dialog);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, poll, clock, script] {
    if (clock->elapsed() > 60000) {
      poll->stop();
      dialog.reject();
      return;
    }
    dialog.chrome->page()->runJavaScript("typeof add_field", [&dialog, poll, script](const QVariant& type) {
      if (type.toString() != "function" || !poll->isActive()) return;
      poll->stop();
      dialog.chrome->page()->runJavaScript(script, [&dialog](const QVariant&) { dialog.btn_Ok->click(); });
    });
  });
  poll->start(50);
}

}  // namespace vlm::testing
