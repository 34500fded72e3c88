// The sample built in-process through the build's one install list: every
// question page generation asks of the later layers finds its answer, and
// with one chained service left out, the build names the questions that
// only that service answers, which its pages went without.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "foundation/testing/program_home.h"
#include "generation/core/default_answers.h"
#include "platform/testing/temp_folder.h"
#include "program/core/build_time_services.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"

namespace vlm {
namespace {

// The questions only a default answered in a full build of a copy of the sample.
std::map<std::string, int> DefaultAnswersOfTheSample(const BuildTimeChoices& choices) {
  testing::StagedProgramHome home;
  const testing::ScopedProgramFolder programFolder(home.path());
  testing::TempFolder work;
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
  const BuildTimeServices services(choices);
  ForgetDefaultAnswers();
  EXPECT_EQ(OpenProject(work.path(), "demo", false, false), kOpenOk);
  EXPECT_TRUE(Project()->webModule->PrepareProject({}));
  CloseProject();
  return DefaultAnswers();
}

std::string Names(const std::map<std::string, int>& answers) {
  std::string names;
  for (const auto& [question, times] : answers) names += question + " ";
  return names;
}

TEST(BuildTimeServices, EveryQuestionOfTheSampleIsAnswered) { EXPECT_EQ(Names(DefaultAnswersOfTheSample({})), ""); }

TEST(BuildTimeServices, AServiceLeftOutIsNamedByItsQuestions) {
  const struct {
    ChainedBuildService leftOut;
    const char* question;  // one that only it answers
  } cases[] = {
      {ChainedBuildService::kCommands, "InsertTooltipScripts"},
      {ChainedBuildService::kFramedBoxes, "DetectUsedBlocks"},
      {ChainedBuildService::kTemplates, "ReplaceBannerTokens"},
  };
  for (const auto& c : cases) {
    const std::map<std::string, int> answers = DefaultAnswersOfTheSample({.leaveOut = c.leftOut});
    EXPECT_TRUE(answers.contains(c.question)) << c.question << " not in " << Names(answers);
  }
}

}  // namespace
}  // namespace vlm
