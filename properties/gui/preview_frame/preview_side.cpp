/*
 * Builds the preview column from top to bottom and returns plain pointers into it; the widgets
 * belong to their Qt parents, so the caller deletes none of them.
 */
#include "properties/gui/preview_frame/preview_side.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/browser/browser_view.h"

namespace vlm::props {

PreviewSide MakePreviewSide(QWidget* parent, std::function<bool(const std::string& url)> beforeBrowse,
                            QWidget* aboveBrowser) {
  PreviewSide side;
  side.widget = new QWidget(parent);
  side.column = new QVBoxLayout(side.widget);
  side.column->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  side.settings = new QPushButton("Settings", side.widget);
  side.settings->setObjectName("btn_settings");
  side.refresh = new QPushButton("Refresh", side.widget);
  side.refresh->setObjectName("btn_refresh");
  buttons->addWidget(side.settings);
  buttons->addWidget(side.refresh);
  buttons->addStretch(1);
  side.column->addLayout(buttons);
  if (aboveBrowser) side.column->addWidget(aboveBrowser);
  side.chrome = new browser::BrowserView(side.widget);
  side.chrome->setObjectName("chrome");
  browser::BrowserHooks hooks;
  // The hook holds beforeBrowse for as long as the browser holds the hook, so what it captures
  // must live that long. It is called unchecked and has to hold a function; frames inside the page
  // load without it.
  hooks.navigation = [beforeBrowse = std::move(beforeBrowse)](const QUrl& url, browser::NavigationKind,
                                                              bool mainFrame) {
    return !mainFrame || beforeBrowse(url.toString().toStdString());
  };
  side.chrome->SetHooks(std::move(hooks));
  side.column->addWidget(side.chrome, 1);
  return side;
}

}  // namespace vlm::props
