// The RSS feed dialog's settings column shows each of its pages whole.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabWidget>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/text_fit.h"
#include "plugins/gui/rss/rss_dialog.h"

namespace vlm {
namespace {

// Walks through the pages of the settings column and names the page and the cut captions on
// failure.
TEST(RssDialogFit, EachSettingsPageShowsItsCaptionsWhole) {
  testing::GuiApplication();
  Tfrm_rss dialog(0, "");
  dialog.show();
  auto* pages = dialog.findChild<QTabWidget*>("pc_settings");
  ASSERT_NE(pages, nullptr);
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    // Switching pages only posts a layout request. Delivering it now gives the page its final
    // sizes before the captions are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QStringList cut = testing::ClippedTexts(pages->currentWidget());
    EXPECT_TRUE(cut.isEmpty()) << pages->tabText(page).toStdString() << ": " << cut.join("\n").toStdString();
  }
}

}  // namespace
}  // namespace vlm
