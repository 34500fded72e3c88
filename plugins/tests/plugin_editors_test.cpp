// The widget editing dispatcher: the page's charset and a marquee's folder
// kept current in the tag, the editor chosen by kind, kinds without an
// editor, and a cancelled editor.
#include "plugins/core/editing/plugin_editors.h"

#include <gtest/gtest.h>

#include "foundation/testing/fakes.h"
#include "plugins/tests/hub_site.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

using EditingSite = testing::HubSite;

// One call as the editor received it. The kind is the name the editor was registered under, so it
// tells which editor ran, not what was requested.
struct Opened {
  std::string kind, params, pageFolderPath;
  int charset = 0;
  bool root = false;
};

// Registers one recording editor per kind, each returning the same answer. The editors keep a
// reference to opened, so the caller's vector must outlive the dispatcher that receives them;
// answer and kind are copied, and kind points to a string literal that stays valid.
PluginEditors Recording(std::vector<Opened>& opened, const std::string& answer) {
  PluginEditors editors;
  for (const char* kind : {"htmlcode", "marquee", "poll", "pollhtml", "sitemap"})
    editors.Add(kind, [&opened, answer, kind](const PluginEditorCall& call) {
      opened.push_back({kind, call.params, call.pageFolderPath, call.charset, call.root});
      return answer;
    });
  return editors;
}

TEST_F(EditingSite, TagsKeepTheirPageValuesCurrent) {
  std::vector<Opened> opened;
  PluginEditDispatcher dispatcher(Recording(opened, "new tag"));
  settings->UNICODE2 = false;
  const std::string folder = box.Project() + "web/shop/";
  struct Case {
    const char* name;
    std::string kind, params, expected;
  };
  // An existing charset element is rewritten in capitals whatever its case, and a missing one is
  // added after the code. An empty tag gets these values for htmlcode and marquee but not for
  // sitemap, and the marquee also gets its folder.
  const Case cases[] = {
      {"charset replaced", "sitemap", "%SITEMAP&<chrset>7</chrset>&%", "%SITEMAP&<CHRSET>204</CHRSET>&%"},
      {"charset after the code", "htmlcode", "%HTMLCODE&<CODE>x</CODE>&%",
       "%HTMLCODE&<CODE>x</CODE><CHRSET>204</CHRSET>&%"},
      {"new HTML code", "htmlcode", "", "</CODE></CODE><CHRSET>204</CHRSET>"},
      {"new marquee", "marquee", "", "</CODE></CODE><CHRSET>204</CHRSET><PAGEDIR>" + folder + "</PAGEDIR>"},
      {"moved marquee", "MARQUEE", "<CODE>t</CODE><CHRSET>1</CHRSET><PAGEDIR>/old/web/</PAGEDIR>&%",
       "<CODE>t</CODE><CHRSET>204</CHRSET><PAGEDIR>" + folder + "</PAGEDIR>&%"},
      {"neither charset nor code", "sitemap", "%SITEMAP&type=PLUGIN&x=1&%", "%SITEMAP&type=PLUGIN&x=1&%"},
      {"new widget of another kind", "sitemap", "", ""},
  };
  for (const Case& c : cases) {
    const PluginEditRequest request{.kind = c.kind, .params = c.params, .charset = 204, .pageFolder = "shop/"};
    EXPECT_EQ(dispatcher.EditPlugin(request), "new tag") << c.name;
    EXPECT_EQ(opened.back().params, c.expected) << c.name;
    EXPECT_EQ(opened.back().pageFolderPath, folder);
    EXPECT_FALSE(opened.back().root);
  }

  // UTF-8 projects carry -1; a root page has the web folder itself.
  settings->UNICODE2 = true;
  dispatcher.EditPlugin({.kind = "sitemap", .params = "<CHRSET>204</CHRSET>", .charset = 204});
  EXPECT_EQ(opened.back().params, "<CHRSET>-1</CHRSET>");
  EXPECT_EQ(opened.back().charset, -1);
  EXPECT_TRUE(opened.back().root);
  EXPECT_EQ(opened.back().pageFolderPath, box.Project() + "web/");
}

// Cancel hands back the tag the editor was given, its charset made current:
// a new widget is none, an existing one stays as it was.
TEST_F(EditingSite, ACancelledEditorChangesNothing) {
  PluginEditors editors;
  editors.Add("htmlcode", [](const PluginEditorCall& call) { return call.params; });
  PluginEditDispatcher dispatcher(std::move(editors));
  settings->UNICODE2 = true;
  // A new htmlcode tag reaches the editor with a charset already in it, yet the result must be
  // empty, so the dispatcher has to tell an unchanged answer from an edited one.
  EXPECT_EQ(dispatcher.EditPlugin({.kind = "htmlcode", .charset = 204}), "");
  const std::string shown = "%HTMLCODE&type=PLUGIN&<CODE>x</CODE><CHRSET>204</CHRSET>&%";
  // UNICODE2 makes the charset -1 in the text the editor sees, so getting 204 back means that the
  // request's own params are returned, not the refreshed copy.
  EXPECT_EQ(dispatcher.EditPlugin({.kind = "htmlcode", .params = shown, .charset = 204}), shown);
}

TEST_F(EditingSite, PollsOpenTheHtmlPollInMysqlProjectsUnlessShiftIsHeld) {
  std::vector<Opened> opened;
  PluginEditDispatcher dispatcher(Recording(opened, "t"));
  testing::FakeKeys keys;
  const PluginEditRequest poll{.kind = "poll"};
  dispatcher.EditPlugin(poll);
  EXPECT_EQ(opened.back().kind, "poll");
  // The dispatcher already exists here, so the setting has to be read at each call and not when
  // the dispatcher is built.
  settings->MYSQL_ENABLED = true;
  dispatcher.EditPlugin(poll);
  EXPECT_EQ(opened.back().kind, "pollhtml");
  keys.Hold(VK_SHIFT);
  dispatcher.EditPlugin(poll);
  EXPECT_EQ(opened.back().kind, "poll");
}

TEST_F(EditingSite, KindsWithoutEditors) {
  std::vector<Opened> opened;
  PluginEditDispatcher dispatcher(Recording(opened, "t"));
  EXPECT_EQ(dispatcher.EditPlugin({.kind = "googlemaps", .params = "%GOOGLEMAPS&type=PLUGIN&&%"}), "");
  EXPECT_TRUE(box.messages.Contains("The Map widget cannot be edited"));
  // Emptied so that the loop below reports only messages from the unknown kind, which must be
  // refused silently, unlike the map.
  box.messages.messages.clear();
  EXPECT_EQ(dispatcher.EditPlugin({.kind = "nosuchkind"}), "");
  for (const auto& message : box.messages.messages) ADD_FAILURE() << message.text;
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace vlm
