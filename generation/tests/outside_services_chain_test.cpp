// Services chained on the ones installed before answer their own questions
// and pass the others on; a question that reaches a default is noted by
// name, unless a service builds its own answer on it.
#include "generation/core/outside_services_chain.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vlm {
namespace {

class Earlier : public OutsideServices {
 public:
  std::string ConvertForms(const std::string& html, const FormRequest&) override { return html + "[forms]"; }
  std::string ExpandPagePlugins(const std::string& html, const PluginRequest&) override { return html + "[old]"; }
};

class Later : public ChainedOutsideServices {
 public:
  using ChainedOutsideServices::ChainedOutsideServices;
  std::string ExpandPagePlugins(const std::string& html, const PluginRequest&) override { return html + "[new]"; }
  std::string TableBlocksCss() override {
    const BuildingOnNextAnswer buildingOn("TableBlocksCss");
    return ".box{}" + next().TableBlocksCss();
  }
};

TEST(ChainedOutsideServices, AnswersItsOwnAndPassesTheRestOn) {
  Earlier earlier;
  Later later(earlier);
  OutsideServices& services = later;
  EXPECT_EQ(services.ExpandPagePlugins("p", {}), "p[new]");
  EXPECT_EQ(services.ConvertForms("f", {}), "f[forms]");
  EXPECT_EQ(services.FixToggleScript(0, 0, "t"), "t");
}

TEST(ChainedOutsideServices, OnlyTheQuestionsADefaultAloneAnsweredAreNoted) {
  Earlier earlier;
  Later later(earlier);
  OutsideServices& services = later;
  ForgetDefaultAnswers();
  services.ExpandPagePlugins("p", {});
  services.ConvertForms("f", {});
  EXPECT_EQ(services.TableBlocksCss(), ".box{}");
  services.FixToggleScript(0, 0, "t");
  services.FixToggleScript(0, 0, "t");
  services.ListStylesCss();
  EXPECT_EQ(DefaultAnswers(), (std::map<std::string, int>{{"FixToggleScript", 2}, {"ListStylesCss", 1}}));
  ForgetDefaultAnswers();
}

}  // namespace
}  // namespace vlm
