// Reading a link's parameter text into the dialog record and writing its
// pop-up keys back.
#include "content/core/links/url_properties.h"

#include <gtest/gtest.h>

#include "content/core/links/link_params.h"
#include "foundation/core/web/charsets.h"

namespace vlm {
namespace {

// The first match wins, so LINKTYPE=3 hides a later linktype=4. Quotes stay part of the value;
// taking them off is left to the caller.
TEST(LinkParamTest, FirstKeyInAnyCaseRunsToTheNextAmpersand) {
  const struct {
    const char* params;
    const char* key;
    const char* value;
  } cases[] = {
      {"a.html&target=\"_top\"&linktype=1&", "TARGET", "\"_top\""},
      {"a.html&LINKTYPE=3&linktype=4&", "linktype", "3"},
      {"a.html&linktype=3", "linktype", "3"},     // no closing "&": the rest
      {"a.html&linktype=&x=1&", "linktype", ""},  // empty value
      {"a.html&urlid=x&", "ID", ""},              // only a whole key counts
      {"a.html", "linktype", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LinkParam(c.params, c.key), c.value) << c.params << " " << c.key;
  // The address is all the text before the first ampersand, or the whole text when there is none.
  EXPECT_EQ(LinkParamsUrl("x.html&a=1&"), "x.html");
  EXPECT_EQ(LinkParamsUrl("x.html"), "x.html");
}

TEST(UrlPropertiesTest, ReadsTheFieldsOfAParameterText) {
  // Some rows show rules that are easy to miss. The address ends at the first ampersand even
  // inside a query, so "&f=1" is not in Url. Kind 6 stays 6 for a javascript: address but becomes
  // 5 for the download address. The marker "_-_" reads as a space, and a target without quotes is
  // ignored.
  const struct {
    const char* params;
    const char* url;
    const char* target;
    int linkType;
    const char* title;
  } cases[] = {
      {"page.html&target=\"_blank\"&linktype=1&urltitle=A%20b&", "page.html", "_blank", 1, "A b"},
      {"x.html&TARGET=_top&", "x.html", "", 0, ""},                    // unquoted target
      {"x.html&TARGET=\" My Frame \"&", "x.html", "my frame", 0, ""},  // lower case, trimmed
      {"%", "", "", 0, ""},                                            // the "no URL" placeholder
      {"my%20page_-_one.html", "my page one.html", "", 0, ""},         // no keys: all is URL
      {"a%C3%A4.html&linktype=abc&", "a\xC3\xA4.html", "", 0, ""},     // decoded; bad kind is 0
      {"utils.php?action=download&f=1&linktype=6&", "utils.php?action=download", "", 5, ""},
      {"javascript:history.back()&linktype=6&", "javascript:history.back()", "", 6, ""},
      {"a.html&urltitle=%FF%FE&", "a.html", "", 0, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // not UTF-8
  };
  for (const auto& c : cases) {
    const TM_Url_properties p(c.params, kUtf8Charset, true);
    EXPECT_EQ(p.Url, c.url) << c.params;
    EXPECT_EQ(p.Target, c.target) << c.params;
    EXPECT_EQ(p.LinkType, c.linkType) << c.params;
    EXPECT_EQ(p.Title, c.title) << c.params;
    // The raw text is kept unchanged beside the decoded fields.
    EXPECT_EQ(p.Params, c.params);
  }
}

TEST(UrlPropertiesTest, UnclosedTargetQuoteTakesAHundredCharacters) {
  const std::string name(150, 'w');
  // With no closing quote there is no end to find, so the first 100 of the 150 characters are
  // taken.
  const TM_Url_properties p("a.html&target=\"" + name, kUtf8Charset, true);
  EXPECT_EQ(p.Target, std::string(100, 'w'));
}

TEST(UrlPropertiesTest, TitleIsDecodedFromThePageCharset) {
  // Windows-1251: E0 E1 is "аб".
  const TM_Url_properties cyrillic("a.html&urltitle=%E0%E1&", 204, false);
  EXPECT_EQ(cyrillic.Title, "\xD0\xB0\xD0\xB1");
  // With the last argument true the bytes are read as UTF-8 and the charset, still 204, does not
  // matter.
  const TM_Url_properties utf8("a.html&urltitle=%D0%B0%D0%B1&", 204, true);
  EXPECT_EQ(utf8.Title, "\xD0\xB0\xD0\xB1");
}

TEST(UrlPropertiesTest, IdEventsAndViewerLinks) {
  // The event text is decoded and then trimmed: the %20 at either end disappears, while the quotes
  // written as %22 stay.
  const TM_Url_properties p("a.jpg&urlid=my%20id&EVENTS=%20onclick%3D%22x()%22%20&SLIDESHOW=TRUE&", kUtf8Charset, true);
  EXPECT_EQ(p.Id, "my id");
  EXPECT_EQ(p.Events, "onclick=\"x()\"");
  EXPECT_TRUE(p.IsViewerLink);
  // Keys match in any case, but the library names do not: "lightbox" counts and "Lightbox" does
  // not. A slideshow value of FALSE does not make a viewer link either.
  const struct {
    const char* params;
    bool viewer;
  } cases[] = {
      {"a.jpg&CUSTOMLIB=lightbox&", true},
      {"a.jpg&customlib=zivuziriv&", true},
      {"a.jpg&CUSTOMLIB=Lightbox&", false},
      {"a.jpg&SLIDESHOW=FALSE&CUSTOMLIB=other&", false},
      {"a.jpg", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TM_Url_properties(c.params, 0, true).IsViewerLink, c.viewer) << c.params;
}

TEST(UrlPropertiesTest, PopupParamsAreWrittenBackAsRead) {
  // Each key after POPPARAMS is written with an ampersand at both ends, so neighbours meet in
  // "&&". Keys come out in upper case and values stay encoded, as in Hi%20there. POPPARAMS is
  // written even when the link has no pop-up keys, and a last key that was not closed stays open.
  const struct {
    const char* params;
    const char* popup;
  } cases[] = {
      {"x.html&POPPARAMS=width=300&CAPTION=Hi&POPCTIME=5&", "&POPPARAMS=width=300&CAPTION=Hi&&POPCTIME=5&"},
      {"x.html&target=\"_pop\"&linktype=0&", "&POPPARAMS="},
      {"a.jpg&POPPARAMS=as=false&MAXH_P=400&MAXW_P=600&MAXH_T=80&MAXW_T=120&",
       "&POPPARAMS=as=false&MAXH_P=400&&MAXW_P=600&&MAXH_T=80&&MAXW_T=120&"},
      {"x.html&caption=Hi%20there&popctime=", "&POPPARAMS=&CAPTION=Hi%20there&&POPCTIME="},  // last key unclosed
  };
  for (const auto& c : cases) EXPECT_EQ(TM_Url_properties(c.params, 0, true).GetPopupParams(), c.popup) << c.params;
}

TEST(UrlPropertiesTest, HtmlChunkKeepsItsMarkers) {
  const TM_Url_properties p("a.html&HTML=%3Cb%3E_-_x%3C/b%3E&linktype=0&", 0, true);
  // Only the space marker is replaced. The percent codes stay, and so do the key in front and the
  // closing ampersand, so the chunk can go back into a parameter text.
  EXPECT_EQ(p.Html, "&HTML=%3Cb%3E x%3C/b%3E&");
}

}  // namespace
}  // namespace vlm
