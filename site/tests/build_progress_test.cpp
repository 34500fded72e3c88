/*
 * Checks the state kept during a long build, namely cancelling, the current image and the elapsed
 * time, and the pruning of unused newsletter macros. Prompts, the message pump and the clock are
 * replaced by fakes, so no test waits or asks.
 */
#include <gtest/gtest.h>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "site/core/build/build_progress.h"
#include "site/core/project/newsletter_macros.h"

namespace vlm {
namespace {

TEST(BuildProgress, EscapeCancelsOnlyWhenTheAnswerIsYes) {
  // Answers are used in order: the No leaves the build running, the Yes cancels it.
  testing::ScriptedPrompter answers({mrNo, mrYes});
  BuildProgress progress;
  progress.CancelOnEscape();
  EXPECT_FALSE(progress.Cancelled());
  progress.CancelOnEscape();
  EXPECT_TRUE(progress.Cancelled());
  ASSERT_EQ(answers.asked.size(), 2u);
  EXPECT_EQ(answers.asked[0].text, "Exit?");
  EXPECT_EQ(answers.asked[0].buttons, kButtonYes | kButtonNo);
}

TEST(BuildProgress, ProcessingImageCountsAndPumpsOnlyWhileAnOperationRuns) {
  testing::CountingPump pump;
  ShowProcessingImage("/site/web/images/a.jpg");  // no operation: nothing happens
  EXPECT_EQ(pump.calls, 0);
  BuildProgress progress;
  setBuildProgress(&progress);
  ShowProcessingImage("/site/web/images/a.jpg");
  ShowProcessingImage("/site/web/images/b.png");
  // The global pointer refers to a local object, so it must be cleared before that object goes out
  // of scope.
  setBuildProgress(nullptr);
  EXPECT_EQ(progress.ImageCount(), 2);
  EXPECT_EQ(progress.ItemText(), "Processing Image [b.png]");
  EXPECT_EQ(progress.ImagePath(), "/site/web/images/b.png");
  EXPECT_EQ(pump.calls, 2);
}

TEST(BuildProgress, ElapsedTimeIsNowMinusTheStart) {
  testing::FakeClock clock(FromDateTime(EncodeDateTime({2024, 3, 1, 10, 0, 0, 0})));
  BuildProgress progress;
  // 3725 seconds are 3600 + 120 + 5, hence 01:02:05. The fake clock has to exist before
  // BuildProgress, which takes its start time from it.
  clock.now += std::chrono::seconds(3725);
  EXPECT_EQ(FormatElapsed(NowDateTime() - progress.StartTime()), "01:02:05");
}

TEST(PruneNewsletterMacros, KeepsInUseEntriesWithTheirOrder) {
  testing::TempFolder project;
  project.Write("randomizer/a.html", "<p>%NEWS_ONE%</p>");
  project.Write("randomizer/b.html", "NEWS_THREE");
  project.Write("randomizer/c.txt", "NEWS_TWO");  // only .html files count
  // NEWS_FOUR goes although it ends in @1, since no file mentions it, and the lower-case news_one
  // goes too. Kept entries retain everything after the name, and the closing bar is dropped.
  EXPECT_EQ(PruneNewsletterMacros("NEWS_ONE@0|NEWS_TWO@0|NEWS_FOUR@1|NEWS_THREE@0@x|news_one@0|", project.path()),
            "NEWS_ONE@0|NEWS_THREE@0@x");
  EXPECT_EQ(PruneNewsletterMacros("", project.path()), "");
}

}  // namespace
}  // namespace vlm
