/*
 * Checks how a link's parameter string, an address followed by "&KEY=value&" pairs, becomes the
 * attributes, class names and extra HTML of an anchor. BuildLinkAttributes does the work and the
 * tests compare its text exactly, since quoting and escaping are the point. The context supplies
 * page addresses by id and keeps the lightbox and slide counters, which BeginExport starts afresh.
 * The last test covers the helpers that take apart the script call of an overlib tooltip.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/export/export_context.h"
#include "content/core/import/html_parser.h"
#include "content/core/links/link_markup.h"
#include "content/core/links/overlib_tooltips.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

class LinkMarkupTest : public ::testing::Test {
 protected:
  LinkMarkupTest() {
    // Knows pages 7 and 9. An unknown id stays empty even when a prefix is asked for; a bare "../"
    // would look like a valid address.
    context.pageUrlById = [](int id, bool prefix) {
      std::string url = id == 7 ? "about.html" : id == 9 ? "news/list.html" : "";
      return url.empty() || !prefix ? url : "../" + url;
    };
    // Makes page 7 the current page, so a link to id 7 points into the page itself.
    context.page.id = 7;
  }
  std::string Attrs(const std::string& params) { return BuildLinkAttributes(context, params).attrs; }

  ExportContext context;
};

// The address is percent-decoded and then escaped for the attribute, and an &amp; already in it is
// not escaped again: both x=1%26y=2 and x=1%26amp;y=2 end as x=1&amp;y=2. A target counts when it
// is in quotes, and "main" is turned into "_self". In a mail address the m, the colon, the dots
// and the @ are written as numeric references.
TEST_F(LinkMarkupTest, AttributesByKind) {
  struct Row {
    const char* params;
    const char* attrs;
  };
  // Popups default to 800 × 600 unless POPPARAMS gives a size. A closing time of 5 seconds becomes
  // 5000,0, while a missing or non-numeric one becomes 0,1. Captions sit in a script string, so an
  // apostrophe turns into &rsquo; and a backslash is doubled, or it would swallow the closing
  // quote. For page links the id decides: the current page leaves the anchor alone, id 9 replaces
  // the old address but keeps #s2, and the unknown id 4 leaves the address as written.
  for (const Row& r : {
           Row{"page.html", "href=\"page.html\""},
           Row{"", "href=\"javascript:void(0);\""},
           Row{"a.php?x=1%26y=2", "href=\"a.php?x=1&amp;y=2\""},
           Row{"a.php?x=1%26amp;y=2", "href=\"a.php?x=1&amp;y=2\""},
           Row{"u.html&TARGET=\"main\"&", "href=\"u.html\" target=\"_self\""},
           Row{"u.html&TARGET=main&", "href=\"u.html\""},
           Row{"u.html&TARGET=&", "href=\"u.html\""},
           Row{"u.html&TARGET=\"_blank\"&urltitle=Say%20%22hi%22&urlid=x1&",
               "href=\"u.html\" title=\"Say &quot;hi&quot;\" id=\"x1\" target=\"_blank\""},
           Row{"mailto:a.b@c.de", "href=\"&#109;ailto&#58;a&#46;b&#64;c&#46;de\""},
           Row{"x.jpg&TARGET=\"_pop\"&POPCTIME=5&",
               "href=\"#\" onclick=\"javascript:openhtml('','x.jpg','800','600',5000,0);return false;\""},
           Row{"p.html&TARGET=\"_pop\"&POPCTIME=abc&POPPARAMS=width=300,height=200,&CAPTION=It's&",
               "href=\"#\" onclick=\"javascript:openhtml('It&rsquo;s','p.html','300','200',0,1);return false;\""},
           Row{"p.html&TARGET=\"_pop\"&CAPTION=a%5C&",
               "href=\"#\" onclick=\"javascript:openhtml('a\\\\','p.html','800','600',0,1);return false;\""},
           Row{"a\"onmouseover=\"alert(1)", "href=\"a%22onmouseover=%22alert(1)\""},
           Row{"javascript:void%20Prev(slides3_obj,3);&TARGET=\"\"&", "href=\"javascript:void Prev(slides3_obj,3);\""},
           Row{"javascript:void%20RunShow(slides3_obj,3);alert(1)&TARGET=\"\"&", "href=\"#\""},
           Row{"about.html#top&linktype=1&linkid=7&", "href=\"#top\""},
           Row{"old.html#s2&linktype=1&linkid=9&", "href=\"news/list.html#s2\""},
           Row{"gone.html&linktype=1&linkid=4&", "href=\"gone.html\""},
           // The program's own script links keep working; others run nothing.
           Row{"javascript:history.back();", "href=\"javascript:history.back();\""},
           Row{"javascript:window.print();", "href=\"javascript:window.print();\""},
           Row{"javascript:show_Hdiv('Box%20%5C'1',1000,null,1,1,1,0);",
               "href=\"javascript:show_Hdiv('Box \\'1',1000,null,1,1,1,0);\""},
           Row{"javascript:show_Hdiv('a');alert(1);//',1000,null,1,1,1,0);", "href=\"#\""},
           Row{"javascript:alert(1)", "href=\"#\""},
       }) {
    EXPECT_EQ(Attrs(r.params), r.attrs) << r.params;
  }
  // A page inside a folder asks for the prefixed address, so the link first climbs out of that
  // folder.
  context.page.folder = "news/";
  EXPECT_EQ(Attrs("x.html&linktype=1&linkid=9&"), "href=\"../news/list.html\"");
}

TEST_F(LinkMarkupTest, LightboxIdsCountPerExport) {
  const std::string params = "big.jpg&CUSTOMLIB=1&LID=g\"1&caption=A%22B&";
  // Resets the lightbox counter. The ids must be unique within a page, so they run mbox1, mbox2
  // and start over with the next export.
  context.BeginExport();
  EXPECT_EQ(Attrs(params),
            "href=\"big.jpg\" id=\"mbox1\" class=\"mbox\" rel=\"lightbox[g&quot;1],noDesc\" title=\"A&quot;B\"");
  EXPECT_NE(Attrs(params).find("id=\"mbox2\""), std::string::npos);
  context.BeginExport();
  EXPECT_NE(Attrs(params).find("id=\"mbox1\""), std::string::npos);

  // This kind hands its class back in classNames and leaves it out of attrs, so whoever writes the
  // tag has to add it.
  LinkMarkup multibox = BuildLinkAttributes(context, "big.jpg&TARGET=\"multibox\"&");
  EXPECT_EQ(multibox.classNames, "mbox");
  EXPECT_EQ(multibox.attrs, "href=\"big.jpg\"");
}

TEST_F(LinkMarkupTest, SlideLinksNumberPerSlideshow) {
  context.BeginExport();
  const std::string first = Attrs("a.jpg&SLIDESHOW=TRUE&ID=s1&CAPTION=x'y&");
  EXPECT_EQ(first, "href=\"javascript:void(0)\" onclick=\"openContainer(0)[slide_s1]'a.jpg',250,250,'x&rsquo;y']\"");
  // Slides are numbered from 0 within their own show: s1 has reached 1 while s2 still starts at 0,
  // and links without an ID form a group of their own.
  EXPECT_NE(Attrs("b.jpg&SLIDESHOW=TRUE&ID=s1&").find("openContainer(1)[slide_s1]"), std::string::npos);
  EXPECT_NE(Attrs("c.jpg&SLIDESHOW=TRUE&ID=s2&").find("openContainer(0)[slide_s2]"), std::string::npos);
  EXPECT_NE(Attrs("d.jpg&SLIDESHOW=TRUE&").find("openContainer(0)[slide]"), std::string::npos);
  // From SLIDEIMAGES on, the parameters are copied behind the href as they stand, the later target
  // key included, so it does not become an attribute. Its quotes are percent-encoded so that they
  // cannot be mistaken for attribute quotes.
  EXPECT_EQ(Attrs("x&SLIDESHOW=TRUE&SLIDEIMAGES=a.jpg|b.jpg&&target=\"_blank\"&"),
            "href=\"x\"&SLIDEIMAGES=a.jpg|b.jpg&target=%22_blank%22&&");
  // Slide data waits in the tag percent-encoded, for the plugin to decode.
  const std::string slide = Attrs("a.jpg?q=<?php%26v=%22'&SLIDESHOW=TRUE&ID=5&");
  EXPECT_NE(slide.find("[slide_5]'a.jpg?q=%3C?php%26v=%22%27',"), std::string::npos) << slide;
  EXPECT_EQ(Attrs("x&SLIDESHOW=TRUE&SLIDEIMAGES=%22a.jpg%22|<?php>\"&&"),
            "href=\"x\"&SLIDEIMAGES=%22a.jpg%22|%3C?php%3E%22&");
}

TEST_F(LinkMarkupTest, EventsRolloversTooltipsAndHoverHtml) {
  // An image swap is recognised by its changeimages calls. The scripts are dropped; the image for
  // the hover state moves to rel, and the class "rover" marks the link.
  LinkMarkup rollover = BuildLinkAttributes(
      context,
      "p.html&EVENTS=onmouseover=%22changeimages('a','b_over.png')%22 onmouseout=%22changeimages('a','b.png')%22&");
  EXPECT_EQ(rollover.classNames, "rover");
  EXPECT_EQ(rollover.attrs, "href=\"p.html\" rel=\"b_over.png\"");

  // A class among the events moves to classNames, where it can be joined with others; the
  // remaining events stay as attributes.
  LinkMarkup classed = BuildLinkAttributes(context, "p.html&EVENTS=class=%22big%22 onclick=%22go()%22&");
  EXPECT_EQ(classed.classNames, "big");
  EXPECT_EQ(classed.attrs, "href=\"p.html\" onclick=\"go()\"");

  // The tooltip call becomes a title of the form "caption::text", and its style name goes into the
  // class between colons. The text is unescaped first and then escaped for the attribute: \' ends
  // as &#39; and %26#34; as &quot;.
  LinkMarkup tooltip = BuildLinkAttributes(
      context,
      "p.html&EVENTS=onmouseover=%22return overlib('It\\'s %26#34;fine%26#34;', CAPTION,'Tip', STYLE,'hhint2');%22&");
  EXPECT_EQ(tooltip.classNames, "tooltip:hhint2:");
  EXPECT_EQ(tooltip.attrs, "href=\"p.html\" title=\"Tip::It&#39;s &quot;fine&quot;\"");

  // The HTML shown on hover is decoded into a hidden div behind the link, with the offset kept in
  // its rel.
  LinkMarkup hover = BuildLinkAttributes(context, "p.html&HTML=%3Cb%3Ehi%3C/b%3E&offset=5&");
  EXPECT_EQ(hover.extraHtml,
            "<div class=\"roverhtml\" rel=\"5\" style=\"display:none;position:absolute;top:0;left:0;\">\r\n"
            "<div style=\"padding:3px;\"><b>hi</b></div></div>");
  EXPECT_NE(BuildLinkAttributes(context, "p.html&HTML=%3Cb%3Ehi%3C?php x ?%3E&").extraHtml.find("<b>hi&lt;?php x ?>"),
            std::string::npos)
      << "the author's markup stays, PHP runs nowhere";
}

// The author's events stay scripts that read as typed once the browser has
// decoded the attribute; no value ends its attribute or opens PHP, a class
// from them is a plain token.
TEST_F(LinkMarkupTest, AuthorEventsAreEscapedOnceAndStillRead) {
  const std::string script = "if (a<b && c) go(\"x\"); <?php echo 1; ?>";
  // The events are percent-encoded so that the & and the quotes in the script do not split the
  // parameter string.
  LinkMarkup link = BuildLinkAttributes(context, "p.html&EVENTS=" +
                                                     PercentEncode("onClick='" + script +
                                                                       "' class=\"big<?php\" "
                                                                       "data-n=\"1\" onmouseover=\"a()\"> <b>",
                                                                   "") +
                                                     "&");
  // The two characters "<" and "?" each turn into an underscore, which gives the two in
  // "big__php".
  EXPECT_EQ(link.classNames, "big__php");
  // Event names come out in lower case, and the stray markup after the last attribute is dropped.
  EXPECT_EQ(link.attrs,
            "href=\"p.html\" onclick=\"if (a&lt;b &amp;&amp; c) go(&quot;x&quot;); &lt;?php echo 1; ?&gt;\" "
            "data-n=\"1\" onmouseover=\"a()\"");
  // Reads the attribute back as a browser would: GetAttr returns the value as written, and
  // decoding it once must give the script again. A value escaped twice would fail here.
  HtmlParser parser("<a " + link.attrs + ">", true, 0);
  parser.NextToken();
  EXPECT_EQ(parser.DecodeEntities(parser.GetAttr("onclick")), script);
}

TEST(OverlibTooltips, ArgumentsAndEscapes) {
  // The cut falls at the first quote without a backslash before it, so ab\'c'd gives ab\'c with
  // the backslash still in place. Without such a quote the whole text is returned.
  EXPECT_EQ(CutAtUnescapedQuote("ab\\'c'd", '\''), "ab\\'c");
  EXPECT_EQ(CutAtUnescapedQuote("',x", '\''), "");
  EXPECT_EQ(CutAtUnescapedQuote("x", '\''), "x");
  // The last argument is the default for a call that does not name the option.
  EXPECT_EQ(GetOverlibArg("CAPTION", "overlib('t')", "d"), "d");
  EXPECT_EQ(GetOverlibArg("CAPTION", "overlib('t',CAPTION,'Hi')", "d"), "Hi");
  // The search text includes the opening quote, so the result starts right behind it and ends at
  // the next quote.
  EXPECT_EQ(GetQuotedArgAfter("STYLE,'", "x STYLE,'s1'", "hhint"), "s1");
  EXPECT_EQ(UnescapeOverlibText("a\\'b&#34;c&#126;\\/"), "a'b\"c~/");
}

}  // namespace
}  // namespace vlm
