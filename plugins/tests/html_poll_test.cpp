// The HTML poll: its tag, its block of polls.ini with the revision, and the
// placeholder, start-up script and CSS a build writes for it.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_search.h"
#include "plugins/core/polls/html_poll_settings.h"
#include "plugins/core/polls/html_poll_widget.h"
#include "plugins/tests/hub_site.h"

namespace vlm {
namespace {

class HtmlPoll : public testing::HubSite {};

// Takes one poll through its life: a new id, the tag, reading the tag back, and the block in
// polls.ini, which is stored three times to watch its revision.
TEST_F(HtmlPoll, TagKeepsTextsAndPollsIniKeepsTheRevisionOfAnUnchangedPoll) {
  HtmlPollSettings poll;
  poll.title = "Best \"bike\" <b>?";
  poll.answers = "Red & blue\nGr\xC3\xBCn";
  // Taking an id also moves the counter in the settings on, from 1000 to 1001, so the next poll
  // can't get the same one.
  poll.pollId = TakeNewPollId(*settings);
  EXPECT_EQ(poll.pollId, "1000");
  EXPECT_EQ(settings->POLL_ID, 1001);

  const std::string tag = HtmlPollTag(poll, -1, false);
  EXPECT_TRUE(tag.starts_with("%POLLHTML&type=PLUGIN&<lines>")) << tag;
  EXPECT_TRUE(tag.ends_with("<useclass>1</useclass><poll_id>1000</poll_id>&HEIGHT=160&WIDTH=250&%")) << tag;
  const HtmlPollSettings back = ReadHtmlPollTag(tag, -1);
  EXPECT_EQ(back.title, poll.title);
  // Line breaks come back as CR LF although the answers were set with a bare LF. Comparing with
  // poll.answers would therefore fail.
  EXPECT_EQ(back.answers, "Red & blue\r\nGr\xC3\xBCn");
  EXPECT_EQ(back.pollId, "1000");
  EXPECT_EQ(back.width, "250");
  // A preset carries neither the poll's texts nor its id.
  const std::string preset = HtmlPollTag(poll, -1, true);
  EXPECT_FALSE(Contains(preset, "<lines>") || Contains(preset, "<poll_title>") || Contains(preset, "<poll_id>"));
  // A new poll opens with the three sample answers and the captions.
  const HtmlPollSettings fresh = ReadHtmlPollTag("", -1);
  // An empty tag is valid input and reads as a new poll with its defaults.
  EXPECT_EQ(fresh.answers, kDefaultPollAnswers);
  EXPECT_EQ(fresh.loadingLabel, "Loading...");

  const std::string ini = box.Project() + "polls.ini";
  StorePollBlock(box.Project(), "1000", PollBlockContent(back));
  // Storing the same content a second time must not raise the revision, which is why it is still 1
  // below.
  StorePollBlock(box.Project(), "1000", PollBlockContent(back));
  std::string block = GetTextSection(LoadTextFile(ini), "1000", false);
  EXPECT_TRUE(Contains(block, "<title>Best \"bike\" <b>?</title>\r\n<data>Red & blue\r\nGr\xC3\xBCn</data>")) << block;
  // The captions are stored in a fixed order, split by bars, and the CSS rules carry the poll's id
  // in their class name.
  EXPECT_TRUE(Contains(block, "<lang>Submit|Votes|Total Votes|Loading...</lang><css>.poll_1000{width:250px;"));
  EXPECT_TRUE(block.ends_with("<rev>1</rev>\r\n")) << block;
  HtmlPollSettings changed = back;
  changed.submitLabel = "Vote";
  StorePollBlock(box.Project(), "1000", PollBlockContent(changed));
  block = GetTextSection(LoadTextFile(ini), "1000", false);
  EXPECT_TRUE(Contains(block, "<lang>Vote|")) << block;
  // One changed caption is enough to make the content differ, so the revision goes from 1 to 2.
  EXPECT_TRUE(block.ends_with("<rev>2</rev>\r\n")) << block;
}

// The poll's own CSS closes no rule early: a new poll's, and one stored with
// a stray "}" keep the title's rule (its font and colour).
TEST_F(HtmlPoll, PollCssKeepsEveryRule) {
  HtmlPollSettings poll;
  poll.pollId = "5";
  const std::string fresh = PollBlockContent(poll);
  HtmlPollSettings older = poll;
  older.pollCss = "margin:10px;background:#ffffff;border-radius:6px;}";
  older.titleFontCss = "color:#F2C14E;}";
  for (const std::string& css : {fresh, PollBlockContent(older)}) {
    // Only the part from the CSS on is examined, so braces in the poll's texts couldn't upset the
    // count.
    const std::string rules = css.substr(css.find("<css>"));
    // As many closing as opening braces means that the stray "}" of the older poll was taken out.
    // Left in, it would close a rule early and the browser could drop the one after it.
    EXPECT_EQ(CountText("{", rules), CountText("}", rules)) << rules;
    EXPECT_TRUE(Contains(rules, ".poll_5 h1{margin:0; padding:5px;")) << rules;
  }
  EXPECT_TRUE(Contains(PollBlockContent(older), ".poll_5 h1{margin:0; padding:5px;color:#F2C14E;}"));
}

// Covers a current poll in a folder, an older one in the root and one with a malformed id. The
// cases share one settings object, so the ids they use add up for the check at the end.
TEST_F(HtmlPoll, GenerationWritesPlaceholderScriptAndTheCssOfOlderPolls) {
  struct Case {
    const char* name;
    std::string tag;
    std::string folder;
    std::vector<std::string> html, css, script;
    bool noCss;
  };
  // Seven answers, a to g, split by encoded CR LF, so that the poll needs more bar rules than a
  // short one.
  const std::string seven = "<lines>a%0D%0Ab%0D%0Ac%0D%0Ad%0D%0Ae%0D%0Af%0D%0Ag</lines>";
  // A poll with useclass=1 gets no CSS from the build, while the older one without it does. The
  // root flag is 1 only where the folder is empty. The malformed id keeps just its digits, so
  // 1"+alert(1)+" becomes 11 in the element's id and in the script alike.
  const Case cases[] = {
      {"current poll in a folder",
       "<poll_id>7</poll_id><useclass>1</useclass><loading_label>L%3Cb%3E</loading_label>",
       "docs/",
       {"<div id=\"poll_7\" class=\"poll_7\" style=\"text-align:left\">", "<p class=\"loader\">L&lt;b&gt;</p>"},
       {},
       {"$(\"#poll_7\").poll({id:\"7\",root:0});"},
       true},
      {"older poll in the root, many colours",
       "<poll_id>8</poll_id><res_colors>1</res_colors>" + seven,
       "",
       {"class=\"poll_8 multi\""},
       {".poll_8{width:250px;", ".poll_8 .bar{background:#3399CC;}", ".poll_8 .bar6{background:#003951}",
        ".poll_8 .bar7{background:#}"},
       {"root:1"},
       false},
      {"an id that is no number",
       "<poll_id>1\"+alert(1)+\"</poll_id><useclass>1</useclass>",
       "",
       {"id=\"poll_11\""},
       {},
       {"{id:\"11\""},
       true},
  };
  for (const Case& c : cases) {
    const HtmlPollOutput out =
        GeneratePollHtmlPlugin("%POLLHTML&type=PLUGIN&" + c.tag + "&%", c.folder, settings.get());
    for (const std::string& part : c.html) EXPECT_TRUE(Contains(out.html, part)) << c.name << ": " << out.html;
    for (const std::string& part : c.css) EXPECT_TRUE(Contains(out.css, part)) << c.name << ": " << out.css;
    for (const std::string& part : c.script) EXPECT_TRUE(Contains(out.script, part)) << c.name << ": " << out.script;
    // Checked for every case, because an empty list of expected CSS parts would pass whatever was
    // written.
    EXPECT_EQ(out.css.empty(), c.noCss) << c.name;
  }
  // Poll 7 is generated once more, from another folder, to show that a known id isn't listed
  // twice.
  GeneratePollHtmlPlugin("%POLLHTML&type=PLUGIN&<poll_id>7</poll_id>&%", "", settings.get());
  // The ids stand in the order of first use, with a bar on both sides of each, so a search for |1|
  // doesn't match 11.
  EXPECT_EQ(settings->POLL_USEDIDS, "|7|8|11|");
}

}  // namespace
}  // namespace vlm
