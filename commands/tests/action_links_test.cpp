// Command links in page content: each verb of the table runs its command,
// verbs are compared exactly while keys are found in any case, a missing
// site address is reported, and verbs whose commands come later say so.
#include <gtest/gtest.h>

#include "commands/core/links/action_links.h"
#include "editor_fixture.h"
#include "site/core/ports/publishing_windows.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

class ActionLinkWindowsFake : public PublishingWindows {
 public:
  ActionLinkWindowsFake() { previous_ = setPublishingWindows(this); }
  ~ActionLinkWindowsFake() override { setPublishingWindows(previous_); }
  int ShowProjectSettings(int panel) override {
    panels.push_back(panel);
    return 2;
  }
  std::vector<int> panels;

 private:
  PublishingWindows* previous_;
};

std::string ActionPageText(const testing::CommandPage& page) {
  std::string text;
  for (const richdoc::Item& item : page.editor->document().items()) text += item.text;
  return text;
}

TEST(ActionLink, VerbTable) {
  testing::SettingsSandbox sandbox;
  sandbox.WriteWebIni("COMPANYURL=\r\n");
  std::unique_ptr<TWebIni> settings = sandbox.Open();
  TWebIni* previous = SetWebIni(settings.get());
  testing::ScriptedPrompter prompter;
  ActionLinkWindowsFake windows;
  std::vector<int> newPages;
  const ActionLinkWindows pageWindows{.newPage = [&](int type) { newPages.push_back(type); }};
  testing::CommandPage page;

  const struct {
    const char* target;
    bool ran;
  } cases[] = {
      {"x.html?action=macro&id=counter", true},
      {"x.html?action=macro&id=hcounter", true},
      {"x.html?action=Page&id=5", false},  // verbs are compared exactly
      {"x.html?action=page&id=5", true},
      {"x.html?ACTION=psettings&id=3", true},  // keys in any case
      {"x.html?action=psettings", true},
      {"x.html?action=google&type=site", true},
      {"x.html?action=hr", true},
      {"x.html?action=keywords", true},
      {"x.html?page=2", false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    EXPECT_EQ(HandleActionLink(*page.editor, c.target, pageWindows), c.ran) << c.target;
  }
  const std::string text = ActionPageText(page);
  EXPECT_NE(text.find("%COUNTER(VISIBLE)%"), std::string::npos);
  EXPECT_NE(text.find("%COUNTER(HIDDEN)%"), std::string::npos);
  EXPECT_TRUE(settings->USECOUNTER);
  EXPECT_EQ(newPages, std::vector<int>{5});
  EXPECT_EQ(windows.panels, (std::vector<int>{3, 0}));
  ASSERT_EQ(sandbox.messages.messages.size(), 1u);
  EXPECT_NE(sandbox.messages.messages[0].text.find("Project Url"), std::string::npos) << "google without a site address";
  bool line = false;
  for (const richdoc::Item& item : page.editor->document().items()) line = line || item.kind == richdoc::ItemKind::Break;
  EXPECT_TRUE(line);
  ASSERT_EQ(prompter.asked.size(), 1u);
  // The keywords verb opens the ribbon's keywords dialog, which this test does not install.
  EXPECT_EQ(prompter.asked[0].text, "The keywords dialog is not in this version yet.");
  EXPECT_EQ(SiteSearchUrl("site", "http://a.de/"), "https://www.google.com/search?q=site%3Ahttp%3A//a.de/&hl=en");
  SetWebIni(previous);
}

}  // namespace
}  // namespace vlm
