// What pages composed on a build's worker threads leave besides their files
// reaches the user, the failed-page list and the settings in page order.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/core/ports/message_sink.h"
#include "generation/core/build/failed_page_writes.h"
#include "generation/core/build/page_outcome.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

TEST(PageOutcomeTest, WorkersKeepWhatPagesLeaveUntilItIsHandedOverInPageOrder) {
  testing::SettingsSandbox sandbox;
  const auto settings = sandbox.Open();
  sandbox.messages.messages.clear();  // the new project's settings file was made
  FailedPageWrites().clear();
  std::vector<PageOutcome> outcomes(3);
  // The last page first, each on a thread of its own.
  for (int page : {2, 1, 0}) {
    std::jthread([&, page] {
      PageOutcomeScope scope(outcomes[page]);
      ShowMessage("page " + std::to_string(page), kIconWarning);
      NoteFailedPageWrite(10 + page);
      EditSettingsAfterPage(*settings,
                            [page](TWebIni& edited) { edited.NEWSLETTER_MACROS += std::to_string(page) + "|"; });
    }).join();
  }
  EXPECT_TRUE(sandbox.messages.messages.empty()) << "a worker's message reached the window";
  EXPECT_TRUE(FailedPageWrites().empty());
  EXPECT_EQ(settings->NEWSLETTER_MACROS, "") << "a worker changed the settings other pages read";

  for (PageOutcome& outcome : outcomes) HandOverPageOutcome(outcome, *settings);
  ASSERT_EQ(sandbox.messages.messages.size(), 3u);
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(sandbox.messages.messages[page].text, "page " + std::to_string(page));
    EXPECT_EQ(sandbox.messages.messages[page].icon, kIconWarning);
  }
  EXPECT_EQ(FailedPageWrites(), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(settings->NEWSLETTER_MACROS, "0|1|2|");

  // Outside a page everything happens at once.
  EditSettingsAfterPage(*settings, [](TWebIni& edited) { edited.NEWSLETTER_MACROS.clear(); });
  EXPECT_EQ(settings->NEWSLETTER_MACROS, "");
  ShowMessage("at once");
  EXPECT_EQ(sandbox.messages.messages.back().text, "at once");
  FailedPageWrites().clear();
}

}  // namespace
}  // namespace vlm
