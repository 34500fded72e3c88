// Command links in page content: each verb of the table runs its command,
// verbs are compared exactly while keys are found in any case, a missing
// site address is reported, and verbs whose commands come later say so.
#include <gtest/gtest.h>

#include "commands/core/links/action_links.h"
#include "editor_fixture.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/name_prompts.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "site/core/ports/publishing_windows.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

// Takes the publishing windows' place for as long as it lives and puts the earlier ones back when
// destroyed, so two of these must end in the reverse order of their making. A project settings
// request only notes its panel number here, and no window opens.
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

// Joins the text of the page document's own items with nothing between them. It does not go into
// table cells, so a macro inserted inside a cell would not be found this way.
std::string ActionPageText(const testing::CommandPage& page) {
  std::string text;
  for (const richdoc::Item& item : page.editor->document().items()) text += item.text;
  return text;
}

TEST(ActionLink, VerbTable) {
  testing::SettingsSandbox sandbox;
  // The empty COMPANYURL is what makes the google verb below report a missing address.
  sandbox.WriteWebIni("COMPANYURL=\r\n");
  std::unique_ptr<TWebIni> settings = sandbox.Open();
  // The installed settings belong to this test's unique_ptr, so the earlier pointer is kept to be
  // put back at the end.
  TWebIni* previous = SetWebIni(settings.get());
  testing::ScriptedPrompter prompter;
  ActionLinkWindowsFake windows;
  std::vector<int> newPages;
  const ActionLinkWindows pageWindows{.newPage = [&](int type) { newPages.push_back(type); }};
  testing::CommandPage page;

  // The flag is the value HandleActionLink must return. True means the verb was recognised, not
  // that it achieved anything: google returns true although it can only report the missing
  // address, and keywords although it only shows a notice.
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
    // Earlier verbs insert items and may move the caret, so each case starts again at the
    // beginning of the document.
    ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    EXPECT_EQ(HandleActionLink(*page.editor, c.target, pageWindows), c.ran) << c.target;
  }
  const std::string text = ActionPageText(page);
  EXPECT_NE(text.find("%COUNTER(VISIBLE)%"), std::string::npos);
  EXPECT_NE(text.find("%COUNTER(HIDDEN)%"), std::string::npos);
  // Nothing in the test sets this switch; inserting the counter macros turns it on in the
  // installed settings.
  EXPECT_TRUE(settings->USECOUNTER);
  // A single 5 shows that only the lower-case page verb reached the callback; had Page matched
  // too, the list would hold 5 twice.
  EXPECT_EQ(newPages, std::vector<int>{5});
  // The first psettings link passes its id 3 on as the panel; the second has no id and falls back
  // to panel 0.
  EXPECT_EQ(windows.panels, (std::vector<int>{3, 0}));
  ASSERT_EQ(sandbox.messages.messages.size(), 1u);
  EXPECT_NE(sandbox.messages.messages[0].text.find("Project Url"), std::string::npos)
      << "google without a site address";
  // The hr verb leaves no text to search for, so its result is looked for as an item of kind
  // Break.
  bool line = false;
  for (const richdoc::Item& item : page.editor->document().items())
    line = line || item.kind == richdoc::ItemKind::Break;
  EXPECT_TRUE(line);
  ASSERT_EQ(prompter.asked.size(), 1u);
  // The keywords verb opens the ribbon's keywords dialog, which this test does not install.
  EXPECT_EQ(prompter.asked[0].text, "The keywords dialog is not in this version yet.");
  // The type becomes a search prefix. The colon after it and the one in the address are both
  // escaped as %3A, while the slashes stay as they are.
  EXPECT_EQ(SiteSearchUrl("site", "http://a.de/"), "https://www.google.com/search?q=site%3Ahttp%3A//a.de/&hl=en");
  SetWebIni(previous);
}

// The insert commands the verbs hand over to, by the name of the verb.
class RecordingInserts : public EditorCommandPort {
 public:
  void EmbedMedia(editor::IEditor&) override { ran.push_back("media"); }
  void InsertFlashMovie(editor::IEditor&) override { ran.push_back("flash"); }
  void InsertMediaPlayer(editor::IEditor&) override { ran.push_back("advflash"); }
  void InsertLoremIpsum(editor::IEditor&) override { ran.push_back("lorem"); }
  // Three verbs share this one command and differ only in the mode, so the mode and preset are
  // recorded with the name: images gives mode 1, slideshow 3 and zivuziriv 8.
  void InsertImagesWizard(editor::IEditor&, int mode, int presetIndex, const std::string&) override {
    ran.push_back("images wizard, mode " + std::to_string(mode) + ", preset " + std::to_string(presetIndex));
  }
  std::vector<std::string> ran;

 private:
  // Declared after the list of names, so that list exists before this object is handed to the port
  // and is destroyed only after this member.
  ScopedPort<EditorCommandPort> installed_{setEditorCommandPort, *this};
};

TEST(ActionLink, InsertVerbs) {
  testing::SettingsSandbox sandbox;
  // The starting number shows up twice below: the inserted video takes id 7, and the setting then
  // stands at 8.
  sandbox.WriteWebIni("FLASHID=7\r\n");
  std::unique_ptr<TWebIni> settings = sandbox.Open();
  TWebIni* previous = SetWebIni(settings.get());
  RecordingInserts inserts;
  // One answer for each of the two youtube verbs, in order. The first carries an extra feature
  // parameter that must not reach the stored address; the second is empty.
  testing::ScriptedNamePrompter prompts(
      {testing::NameAnswer("http://www.youtube.com/watch?v=abc_12-X&feature=x"), testing::NameAnswer("")});
  testing::CommandPage page;
  const int before = page.editor->document().count();
  std::vector<std::string> windowsRan;
  const ActionLinkWindows windows{.screenshot = [&] { windowsRan.push_back("screenshot"); },
                                  .templateScreenshot = [&] { windowsRan.push_back("template screenshot"); },
                                  .onlineEditor = [&] { windowsRan.push_back("online editor"); }};
  // Every verb must return true, including the second youtube, whose empty answer inserts nothing.
  // The order matters, because the recorded lists below are compared in sequence.
  for (const char* verb : {"media", "flash", "advflash", "lorem", "images", "slideshow", "zivuziriv", "screenshot",
                           "templatescreenshot", "tinynav", "youtube", "youtube"}) {
    ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    EXPECT_TRUE(HandleActionLink(*page.editor, std::string("x.html?action=") + verb, windows)) << verb;
  }
  // The third entry comes from tinynav, which runs the onlineEditor callback.
  EXPECT_EQ(windowsRan, (std::vector<std::string>{"screenshot", "template screenshot", "online editor"}));
  EXPECT_EQ(inserts.ran,
            (std::vector<std::string>{"media", "flash", "advflash", "lorem", "images wizard, mode 1, preset 0",
                                      "images wizard, mode 3, preset 0", "images wizard, mode 8, preset 0"}));
  EXPECT_EQ(prompts.titles, (std::vector<std::string>{"YouTube url", "YouTube url"}));

  // The video goes in once (the empty answer inserts nothing), as the
  // project's next media object, its address in the stored form.
  ASSERT_EQ(page.editor->document().count(), before + 1);
  // The caret was set to the start of the document before the verb ran, so the new item is the
  // first one.
  const richdoc::Item& video = page.editor->document().item(0);
  // The page address watch?v=abc_12-X&feature=x is turned into /v/abc_12-X: only the video's id is
  // kept.
  EXPECT_EQ(video.tag,
            "%FLASH&type=FLASH&src=http://www.youtube.com/v/abc_12-X&width=425&height=344&w_pro=false&h_pro=false"
            "&quality=high&Version=8&params=&id=7&wmode=2&allowFullScreen=TRUE&loop=FALSE&youtube=true&%");
  ASSERT_TRUE(video.graphic.has_value());
  EXPECT_EQ(video.graphic->width, 425);
  EXPECT_EQ(video.graphic->height, 344);
  // Raised once although the youtube verb ran twice, so an empty answer uses up no number.
  EXPECT_EQ(settings->FLASHID, 8);
  SetWebIni(previous);
}

}  // namespace
}  // namespace vlm
