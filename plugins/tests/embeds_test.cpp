// The social network widget, the ad unit, the social bookmarks box and the
// video addresses, with the templates the program ships.
#include <gtest/gtest.h>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/embeds/ad_widget.h"
#include "plugins/core/embeds/bookmarks_widget.h"
#include "plugins/core/embeds/social_widget.h"
#include "plugins/core/embeds/video_address.h"
#include "plugins/tests/hub_site.h"

namespace vlm {
namespace {

// Reads a template from the plugins folder the program ships, so the tests run against the real
// templates and a change to one of those can fail them.
std::string Shipped(const std::string& name) {
  return testing::ReadFileBytes(std::string(VLM_SHIPPED_FOLDER) + "plugins/" + name);
}

// The page around the widget passes tidy without errors.
void ExpectTidyPage(const std::string& body, const std::string& head = "") {
  ::vlm::testing::TempFolder folder;
  const std::string file = folder.Write("page.html", testing::Page(body, head));
  // With -e tidy reports only errors and warnings, and -q leaves out its summary. The error stream
  // is joined to the output so that a failing check can print the report.
  const ::vlm::testing::CommandResult tidy = ::vlm::testing::RunCommand("tidy -e -q " + file + " 2>&1");
  // Tidy ends with 0 for a clean page, 1 for warnings and 2 for errors, so warnings are let
  // through. A shell that can't find tidy ends with 127, which fails here too.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << "\n" << body;
}

// Counts overlapping matches as well, because the search goes on one character after the last hit:
// "aa" is found twice in "aaa". The tags counted below can't overlap themselves.
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Runs the social widget through a table of settings. Each case lists the parts that its HTML must
// hold and the parts that must be missing, since an attribute may apply to one widget type or
// layout and not to another.
TEST(SocialWidget, AttributesByType) {
  const std::string templates = Shipped("facebook.ini");
  struct Case {
    const char* name;
    std::string settings;
    std::vector<std::string> present, absent;
  };
  // Settings are percent-encoded as in a page's tag. The two like buttons show how the layout
  // decides: style 0 writes show-faces but neither layout nor width, while style 1 writes layout
  // and width and drops show-faces. In the last case the id 1"> becomes empty, the language x"
  // falls back to en_US, and the address is kept but escaped.
  const Case cases[] = {
      {"like button, standard layout",
       "widget_type=Like%20Button&like_style=0&like_showfaces=TRUE&like_width=450",
       {"<div class=\"fb-like\" data-show-faces=\"true\" data-send=\"false\"></div>", "/en_US/sdk.js"},
       {"data-width", "data-layout"}},
      {"like button, button count",
       "widget_type=Like%20Button&like_style=1&like_showfaces=TRUE&like_width=300",
       {"data-layout=\"button_count\"", "data-width=\"300\""},
       {"show-faces"}},
      {"comments without address take the page's",
       "widget_type=Comments&comments_width=550&like_scheme=1",
       {"<div class=\"fb-comments\" data-colorscheme=\"dark\" data-href=\"%PAGE_URL%\"></div>"},
       {"data-width"}},
      {"facepile",
       "widget_type=Facepile&facepile_width=200&facepile_rows=3",
       {"<div class=\"fb-facepile\" data-max-rows=\"3\"></div>"},
       {}},
      {"like box",
       "widget_type=Like%20Box&likebox_width=292&likebox_faces=TRUE&likebox_stream=FALSE&likebox_header=TRUE",
       {"<div class=\"fb-page\" data-stream=\"false\"></div>"},
       {}},
      {"id and language of the network's form",
       "widget_type=Comments&CLIENTID=123456&LOCALE=de_DE",
       {"/de_DE/sdk.js", "appId=123456\""},
       {}},
      {"hostile id, language and address",
       "widget_type=Like%20Button&CLIENTID=1%22%3E&LOCALE=x%22&like_url=%22%3E%3C%2Fscript%3E",
       {"appId=\"", "/en_US/sdk.js", "data-href=\"&quot;&gt;&lt;/script&gt;\""},
       {"1\">"}},
  };
  for (const Case& c : cases) {
    const std::string html = GenerateFacebookPlugin("%FACEBOOK&type=PLUGIN&" + c.settings + "&%", templates);
    for (const std::string& part : c.present)
      EXPECT_TRUE(Contains(html, part)) << c.name << ": " << part << "\n" << html;
    for (const std::string& part : c.absent)
      EXPECT_FALSE(Contains(html, part)) << c.name << ": " << part << "\n" << html;
    // The address in the last case decodes to text with its own closing script tag. A count of one
    // shows that it was escaped and that the widget's script ends only where the template ends it.
    EXPECT_EQ(Occurrences(html, "</script>"), 1) << c.name;
    ExpectTidyPage(html);
  }
  // A language needs the underscore form, so en-US is refused, and a numeric id may hold no
  // letter.
  EXPECT_TRUE(IsSocialLocale("en_US"));
  EXPECT_FALSE(IsSocialLocale("en-US"));
  EXPECT_FALSE(IsSocialNumericId("12a"));
}

// Checks the ad's script variables against the shipped template. A variable whose setting is
// missing must vanish as a whole line, as google_ad_slot does without a SLOT.
TEST(AdWidget, ScriptFromTemplates) {
  const std::string templates = Shipped("adsense.ini");
  const std::string client = "CLIENTID=pub%2D1111222233334444&";
  // Decoded, ads_format is a list split by bars: caption, format name, width, height and ad type.
  // "728 x 90 Leaderboard|728x90_as|728|90|text|" therefore gives the width 728, the format
  // 728x90_as and the type text.
  const std::string format =
      "ads_type=Text%20Adds&ads_format=728%20x%2090%20Leaderboard%7C728x90%5Fas%7C728%7C90%7Ctext%7C&";
  struct Case {
    const char* name;
    std::string settings;
    std::vector<std::string> present, absent;
  };
  // The "%" among the absent parts of the first case proves that no placeholder of the template
  // stays unfilled. The links unit has an empty type field, so google_ad_type is left out. In the
  // last case the channel stays as text, with its quotes and "<" escaped for a script string,
  // whereas the malformed slot is dropped and the malformed colour becomes empty.
  const Case cases[] = {
      {"text ad without slot",
       client + format + "CORNER_STYLES=0&BORDER_COLOR=00ff00",
       {"google_ad_client = \"pub-1111222233334444\";", "google_ad_width = 728;", "google_ad_format = \"728x90_as\";",
        "google_ad_type = \"text\";", "google_color_border = \"00ff00\";"},
       {"google_ad_slot", "google_ui_features", "%"}},
      {"slot and rounded corners",
       client + format + "SLOT=1234567890&CORNER_STYLES=3",
       {"google_ad_slot=\"1234567890\";", "google_ui_features = \"rc:10\";"},
       {}},
      {"links unit",
       client + "ads_type=Links%20Units&ads_format=x%7C728x15%5F0ads%5Fal%7C728%7C15%7C%7C",
       {"google_ad_format = \"728x15_0ads_al\";"},
       {"google_ad_type"}},
      {"sample id never reaches the page",
       "CLIENTID=pub%2D1234567890123456&" + format,
       {"google_ad_client = \"\";"},
       {}},
      {"hostile channel, slot and colour",
       client + format + "CHANNEL=%22%3C%2Fscript%3E%3Cscript%3Ealert(1)&SLOT=1%22&BG_COLOR=%22%3E",
       {"google_ad_channel = \"\\\"\\x3C/script>\\x3Cscript>alert(1)\";", "google_color_bg = \"\";"},
       {"google_ad_slot"}},
  };
  for (const Case& c : cases) {
    const std::string html = GenerateAdsensePlugin("%ADSENSE&type=PLUGIN&" + c.settings + "&%", templates);
    for (const std::string& part : c.present)
      EXPECT_TRUE(Contains(html, part)) << c.name << ": " << part << "\n" << html;
    for (const std::string& part : c.absent)
      EXPECT_FALSE(Contains(html, part)) << c.name << ": " << part << "\n" << html;
    // The ad consists of two script elements. The channel of the last case contains a closing
    // script tag of its own, which would raise the count if its "<" were not written as \x3C.
    EXPECT_EQ(Occurrences(html, "</script>"), 2) << c.name;
  }
  // The id is accepted with the "ca-" prefix too. The sample id is refused although the first ids
  // in this test have the same form, and "pub-123" has too few digits.
  EXPECT_TRUE(IsAdClientId("ca-pub-1111222233334444"));
  EXPECT_FALSE(IsAdClientId(kSampleAdClientId));
  EXPECT_FALSE(IsAdClientId("pub-123"));
}

// Needs the test site of HubSite, because generating the box also puts icon files into the
// project's web folder.
class BookmarksWidget : public testing::HubSite {
 protected:
  // Wraps the settings into a complete tag and generates the box for a page of the given type. The
  // type matters for the links: type 137 gets the placeholders of a blog entry, type 0 those of
  // the page.
  std::string Box(const std::string& settings, int pageType = 0) {
    const BookmarksPlace place{VLM_SHIPPED_FOLDER, box.Project(), pageType, false};
    return GenerateBookmarksPlugin("%BOOKMARKS&type=PLUGIN&" + settings + "&%", place);
  }
};

TEST_F(BookmarksWidget, ServicesRowsAndLinks) {
  const std::string nine =
      "providers=facebook%7Cx%7Clinkedin%7Creddit%7Cpinterest%7Ctumblr%7Cwhatsapp%7Ctelegram%7Cemail%7C";
  std::string out =
      Box(nine + "&columns=4&layout=1&linktype=0&labels=true&images=true&row_height=20&container_css=&item_css=");
  // Nine services in four columns fill rows of 4, 4 and 1, and a break stands only between rows,
  // which makes two.
  EXPECT_EQ(Occurrences(out, "<br />"), 2) << out;
  // Three rows of row_height 20 give the minimum height of 60.
  EXPECT_TRUE(Contains(out, "min-height:60px;")) << out;
  // The page address is still a placeholder at this point, in its encoded form because it becomes
  // part of another address's query.
  EXPECT_TRUE(Contains(out, "href=\"https://www.facebook.com/sharer/sharer.php?u=%PAGE_URL_ENC%\" target=\"_blank\""))
      << out;
  EXPECT_TRUE(Contains(out, "<img src=\"../extimages/x.png\" alt=\"x\" width=\"16\" height=\"16\">x</a>")) << out;
  // Generating the box must have put the icons into the project's web folder, or the image
  // addresses checked above would lead nowhere. A size above zero also rules out empty files.
  for (const char* icon : {"facebook.png", "email.png", "bookmarks.gif"})
    EXPECT_TRUE(testing::ReadFileBytes(box.Project() + "web/extimages/" + icon).size() > 0) << icon;
  // The result carries markup and styles in separate sections. They go into the body and the head
  // of the test page, where each is valid.
  const std::string code = ExtractBetween(out, "<CODE>", "</CODE>");
  ExpectTidyPage(code, ExtractBetween(out, "<CSS>", "</CSS>"));

  // A service the catalogue lacks gives an empty link; no labels, no icons.
  out = Box("providers=nosuch%7C&labels=false&images=false&blank=false");
  // The whole element is compared, so this also shows that blank=false leaves out the target
  // attribute.
  EXPECT_TRUE(Contains(out, "<a class=\"sbm_item\" href=\"\" title=\"nosuch\"></a>")) << out;

  // Link types: a blog page shares its entries, a fixed address is shared as given.
  out = Box("providers=reddit%7C&linktype=1", 137);
  EXPECT_TRUE(Contains(out, "url=%shorturl%&amp;title=%title%")) << out;
  out = Box("providers=reddit%7C&linktype=1", 0);
  EXPECT_TRUE(Contains(out, "url=%PAGE_URL_ENC%&amp;title=%W_TITLE%")) << out;
  out = Box("providers=reddit%7C&linktype=2&linkurl=https%3A%2F%2Fa.test%2F", 0);
  // The fixed address is decoded from the tag and encoded again for the query: the colon turns
  // into %3A while the slashes stay. The title is still the page's.
  EXPECT_TRUE(Contains(out, "url=https%3A//a.test/&amp;title=%W_TITLE%")) << out;

  // Hostile box styles stay inside their attribute and style element.
  out = Box("providers=x%7C&container_css=%22%3E%3Cscript%3E&item_css=%3C%2Fstyle%3E");
  EXPECT_FALSE(Contains(out, "\"><script>")) << out;
  // item_css decodes to a closing style tag, which would make a second one here if it were written
  // as it is.
  EXPECT_EQ(Occurrences(out, "</style>"), 1) << out;
  // Zero columns can't form a row, so the result is empty instead of a box.
  EXPECT_EQ(Box("providers=x%7C&columns=0"), "");
}

// Follows each address through three steps: the pasted text becomes the stored address, the id is
// read from the stored form, and the embed code is made from that same form.
TEST(VideoAddress, NormalisedAndEmbedded) {
  struct Case {
    const char* pasted;
    const char* stored;
    const char* id;
    bool playlist;
  };
  // Watch, short and embed addresses all end up as /v/ plus the id, without extras such as t, si
  // or rel; a playlist keeps an address of its own kind. A stored address comes back unchanged, so
  // normalising twice does no harm. Text that is no address stays as typed, and the one with the
  // id short"x is rewritten but yields no id.
  const Case cases[] = {
      {"http://www.youtube.com/watch?v=dQw4w9WgXcQ&t=30s", "https://www.youtube.com/v/dQw4w9WgXcQ", "dQw4w9WgXcQ",
       false},
      {"https://youtu.be/dQw4w9WgXcQ?si=abc", "https://www.youtube.com/v/dQw4w9WgXcQ", "dQw4w9WgXcQ", false},
      {"<iframe src=\"https://www.youtube.com/embed/dQw4w9WgXcQ?rel=0\"></iframe>",
       "https://www.youtube.com/v/dQw4w9WgXcQ", "dQw4w9WgXcQ", false},
      {"https://www.youtube.com/playlist?list=PLabcdefghijklmnop",
       "https://www.youtube.com/embed/videoseries?list=PLabcdefghijklmnop", "PLabcdefghijklmnop", true},
      {"https://www.youtube.com/v/dQw4w9WgXcQ", "https://www.youtube.com/v/dQw4w9WgXcQ", "dQw4w9WgXcQ", false},
      {"not a video\"><b>", "not a video\"><b>", "", false},
      {"https://www.youtube.com/watch?v=short\"x", "https://www.youtube.com/v/short\"x", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeYoutubeUrl(c.pasted), c.stored) << c.pasted;
    const VideoId video = VideoIdOf(c.stored);
    EXPECT_EQ(video.id, c.id) << c.pasted;
    EXPECT_EQ(video.playlist, c.playlist) << c.pasted;
    // The options arrive percent-encoded and decode to &autoplay=1&start=30&tags=x. A width
    // without a unit and a height in percent cover both ways to give a size.
    const std::string html = VideoEmbedHtml(c.stored, "560", "50%", "%26autoplay%3D1%26start%3D30%26tags%3Dx");
    EXPECT_FALSE(Contains(html, "<object") || Contains(html, "<embed")) << html;
    // An empty id marks the cases that can't be embedded; those must give a plain link.
    if (*c.id) {
      EXPECT_TRUE(Contains(html, std::string("src=\"https://www.youtube-nocookie.com/embed/"))) << html;
      EXPECT_TRUE(Contains(html, c.id)) << html;
      EXPECT_TRUE(Contains(html, "autoplay=1&amp;start=30")) << html;
      // A bare number gets px and a percentage is kept. With a percentage there is no pixel ratio
      // to hold, so both sizes are written as given.
      EXPECT_TRUE(Contains(html, "style=\"width:560px;height:50%;\"")) << html;
    } else {
      EXPECT_TRUE(html.starts_with("<a href=")) << html;
    }
    // Link cases are checked as well, and their text contains quotes and tags that would break the
    // page if unescaped.
    ExpectTidyPage(html);
  }
  // Sized in pixels, a video shrinks on a narrow screen and keeps its shape.
  EXPECT_TRUE(Contains(VideoEmbedHtml(cases[0].stored, "425", "344", ""),
                       "style=\"width:425px;max-width:100%;height:auto;aspect-ratio:425 / 344;\""));
  // A height of 0 gives no usable ratio, so the fixed sizes are written instead of the shrinking
  // form.
  EXPECT_TRUE(Contains(VideoEmbedHtml(cases[0].stored, "425", "0", ""), "style=\"width:425px;height:0px;\""));
}

}  // namespace
}  // namespace vlm
