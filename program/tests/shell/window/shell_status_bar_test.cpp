// The status bar's build box: the timing text of the last build shows whole.
#include "shell/gui/window/shell_status_bar.h"

#include <gtest/gtest.h>

#include <QProgressBar>

#include "foundation/testing/gui/gui_app.h"
#include "shell/core/commands/build_commands.h"

namespace vlm {
namespace {

TEST(ShellStatusBar, TheBuildBoxShowsTheWholeTimingText) {
  testing::GuiApplication();
  ShellStatusBar bar;
  const QString text = QString::fromStdString(BuildTimeText(75.4, 1234));
  bar.SetPanelText(4, text);
  bar.show();
  const auto* box = bar.findChild<QProgressBar*>("statusProgress");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->format(), text);
  EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(text));
}

}  // namespace
}  // namespace vlm
