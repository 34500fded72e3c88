// Services chained on the ones installed before answer their own questions
// and pass the others on.
#include "generation/core/outside_services_chain.h"

#include <gtest/gtest.h>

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
};

TEST(ChainedOutsideServices, AnswersItsOwnAndPassesTheRestOn) {
  Earlier earlier;
  Later later(earlier);
  OutsideServices& services = later;
  EXPECT_EQ(services.ExpandPagePlugins("p", {}), "p[new]");
  EXPECT_EQ(services.ConvertForms("f", {}), "f[forms]");
  EXPECT_EQ(services.FixToggleScript(0, 0, "t"), "t");
}

}  // namespace
}  // namespace vlm
