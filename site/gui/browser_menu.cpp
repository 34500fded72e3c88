/*
 * Builds checkable actions whose handlers carry their own copy of the program path, so a choice
 * does not depend on the browser list staying alive.
 */
#include "site/gui/browser_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace vlm {

void FillBrowserMenu(QMenu& menu, const std::vector<BrowserEntry>& browsers, QAction* onlinePreview,
                     std::function<void(const std::string& programPath)> onChosen) {
  auto* group = new QActionGroup(&menu);
  group->setExclusive(true);
  for (const BrowserEntry& browser : browsers) {
    QAction* item = menu.addAction(QString::fromStdString(browser.caption));
    item->setToolTip(QString::fromStdString(browser.programPath));
    item->setCheckable(true);
    item->setProperty("imageIndex", browser.imageIndex);
    group->addAction(item);
    // The triggered signal answers a user's choice; checking an item from code with setChecked
    // does not call onChosen.
    QObject::connect(item, &QAction::triggered, &menu, [onChosen, path = browser.programPath] {
      if (onChosen) onChosen(path);
    });
  }
  menu.addSeparator();
  if (onlinePreview) menu.addAction(onlinePreview);
}

}  // namespace vlm
