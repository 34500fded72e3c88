// Hostile values for every place of a page where page data becomes part of
// an attribute, an address, a script argument or a style: image-map areas,
// form settings, button links and captions, link targets, rollover pictures,
// lightbox groups and captions, slide links and slide lists, picture links,
// the CSS of a page's own text style, and the author's own code: the event
// attributes of links, pictures, forms and form buttons, a link's class and
// hover block. Each value starts with a marker naming its place
// ("zqmaphref") followed by PHP; a test finds the marker followed by the form
// the value's escaping gives, so a value that never reaches the page fails
// as surely as one that arrives unescaped, or escaped twice.
#pragma once
#include <string>

#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::testing {

// Run, it would print "PHPRAN".
inline constexpr const char* kContextPhp = "<?php echo 'PH'.'PRAN'; ?>";

// A value for the place named Place: its marker, PHP, and a double quote that
// would open an event handler if it ended the attribute.
inline std::string HostileValue(const std::string& place) {
  return "zq" + place + kContextPhp + "\" onmouseover=\"alert(7)";
}

// A place and what its marker must be followed by in the built page: "&lt;?"
// where the value is escaped as HTML (once: "&amp;lt;" does not match), "__php"
// where it is made a plain name, "\x3C?" where it is a string of a script.
struct HostileContext {
  const char* place;
  const char* escaped;
};
inline constexpr HostileContext kHostileContexts[] = {
    {"maphref", "&lt;?php"},
    {"mapalt", "&lt;?php"},
    {"mapname", "&lt;?php"},
    {"formaction", "&lt;?php"},
    {"formmethod", "&lt;?php"},
    {"formenctype", "&lt;?php"},
    {"formname", "__php"},
    {"formid", "__php"},
    {"buttonhref", "&lt;?php"},
    {"buttoncaption", "&lt;?php"},
    {"buttonlink", "&lt;?php"},
    {"buttoncss", "\\3C ?php"},
    {"target", "\""},
    {"rollover", "&lt;?php"},
    {"lightbox", "&lt;?php"},
    {"lightboxgroup", "&lt;?php"},
    {"lightboxcaption", "&lt;?php"},
    {"lightboxmore", "&lt;?php"},
    {"slideurl", "\\x3C?php"},
    {"slidecaption", "&lt;?php"},
    {"picturelink", "&lt;?php"},
    {"picturealt", "&lt;?php"},
    {"textcss", "&lt;?php"},
    {"textcssline", "&lt;?php"},
    {"linkevents", "&lt;?php"},
    {"linkclass", "__php"},
    {"pictureevents", "&lt;?php"},
    {"formevents", "&lt;?php"},
    {"hoverhtml", "&lt;?php"},
    {"slidelist", "\\x3C?php"},
    {"slidelistcaption", "\\x3C?php"},
    {"buttonactions", "&lt;?php"},
};

namespace hostile_detail {

inline std::string TextLink(const std::string& tag, const std::string& style = "4") {
  return "<text para=\"1\" tag=\"" + HtmlEncode(tag) + "\" style=\"" + style + "\">link</text>\n";
}
inline std::string Picture(const std::string& tag, const std::string& name, bool hot) {
  return std::string("<picture para=\"1\"") + (hot ? " hot=\"1\"" : "") + " tag=\"" + HtmlEncode(tag) + "\" name=\"" +
         HtmlEncode(name) + "\"/>\n";
}
inline std::string Encoded(const std::string& text) { return PercentEncode(text, ""); }

// An image map as an author types it: PHP as it stands, quotes inside values
// as references.
inline std::string HostileImageMap() {
  const auto attribute = [](const std::string& place) {
    return "zq" + place + kContextPhp + "&quot; onmouseover=&quot;alert(7)";
  };
  return "<map name=\"" + attribute("mapname") + "\"><area shape=\"rect\" coords=\"0,0,9,9\" href=\"x.html?" +
         attribute("maphref") + "\" alt=\"" + attribute("mapalt") +
         "\" target=\"_blank&quot; onmouseover=&quot;alert(8)\">"
         "<area shape=\"rect\" coords=\"9,9,19,19\" href=\"javascript:alert(3)\" alt=\"\"><script>alert(1)</script>"
         "<p>text</p></map>";
}

// A login form whose settings name a page, a method, an encoding, an id and
// a name of their own, and a target that would open attributes.
inline std::string HostileFormSettings() {
  return "mode=-3\r\nID=9\r\nloginid=" + HostileValue("formaction") + "\r\nMETHOD=" + HostileValue("formmethod") +
         "\r\nENCTYPE=" + HostileValue("formenctype") + "\r\nFORMID=" + HostileValue("formid") +
         "\r\nFORMNAME=" + HostileValue("formname") +
         "\r\nFORMTARGET=_blank\" onmouseover=\"alert(9)\r\n"
         "FORMEVENTS=onsubmit=\"zqformevents" +
         kContextPhp + "\"\r\n";
}

}  // namespace hostile_detail

// The items that put each value of kHostileContexts into a page.
inline std::string HostileContextItems() {
  using namespace hostile_detail;
  const auto value = [](const char* place) { return HostileValue(place); };
  std::string items;
  items += Picture("&alt=map&map=" + Encoded(HostileImageMap()) + "&", "htmlcode.gif", false);
  items += Picture("%FORMS&type=PLUGIN&ImageName=forms.gif&settings=" + Encoded(HostileFormSettings()) + "&%",
                   "htmlcode.gif", false);
  items += Picture("x.html?" + value("buttonhref") + "&type=BUTTON&",
                   "htmlcode.gif|" + Encoded(value("buttoncaption")) + "|CSS_BUTTON", true);
  // A CSS button's own style goes into the page's style element.
  items += Picture(
      "x.html&type=BUTTON&css=<button_css>color:red;}</style>zqbuttoncss" + std::string(kContextPhp) + "</button_css>&",
      "htmlcode.gif|css|CSS_BUTTON", true);
  items += Picture("javascript:alert(3)&type=BUTTON&", "htmlcode.gif|button|CSS_BUTTON", true);
  items += Picture("x.html?" + value("buttonlink") + "&type=BUTTON&", "htmlcode.gif", true);
  items += TextLink("x.html&TARGET=\"zqtarget\"&linktype=0&");
  // The pictures of a rollover are named inside the author's own script.
  items += TextLink("x.html&TARGET=\"\"&EVENTS=" +
                    Encoded("onmouseover=\"changeimages('pic','zqrollover" + std::string(kContextPhp) +
                            "')\" onmouseout=\"changeimages('pic','a.png')\"") +
                    "&");
  items += TextLink("x.png&TARGET=\"multibox\"&POPPARAMS=gid=" + value("lightbox") + ",width=300&linktype=0&");
  items += TextLink("x.png&TARGET=\"\"&CUSTOMLIB=1&LID=" + value("lightboxgroup") +
                    "&caption=" + Encoded(value("lightboxcaption")) + "&");
  items += Picture("a.png&TARGET=\"multibox\"&more_thumbs=" +
                       Encoded("b.png?" + value("lightboxmore") + "&TARGET=\"multibox\"&") + "&",
                   "htmlcode.gif", true);
  items += TextLink("x.jpg?" + value("slideurl") + "&TARGET=\"\"&SLIDESHOW=TRUE&ID=4&CAPTION=" +
                    Encoded(value("slidecaption")) + "&POPPARAMS=width=300,height=200&");
  items += Picture("x.html?" + value("picturelink") + "&TARGET=\"_blank\"&alt=" + Encoded(value("picturealt")) + "&",
                   "htmlcode.gif", true);
  items += "<text para=\"1\" style=\"48\" stylename=\"hostile\">styled</text>\n";
  // The author's own code: events, a class and a hover block stay the
  // author's, escaped for where they stand.
  items += TextLink(
      "x.html&TARGET=\"\"&EVENTS=" +
      Encoded("class=\"zqlinkclass" + std::string(kContextPhp) + "\" onclick=\"zqlinkevents" + kContextPhp + "\"") +
      "&HTML=" + Encoded("<b>zqhoverhtml" + std::string(kContextPhp) + "</b>") + "&");
  const std::string buttonScript = "onclick=\"zqbuttonactions" + std::string(kContextPhp) + "\"";
  items += Picture("x.html&type=BUTTON&actions=" + Encoded(buttonScript) + "&", "htmlcode.gif|b|FIELDBUTTON#FORMBUTTON",
                   true);
  items += Picture("&alt=&IMAEVE=" + Encoded("onmouseover=\"zqpictureevents" + std::string(kContextPhp) + "\"") + "&",
                   "htmlcode.gif", false);
  // A slide list as typed, neither encoded nor cut at its "?>".
  items += TextLink(
      "x.html&TARGET=\"\"&EVENTS=onclick=\"openContainer(slides3,0)\"&SLIDESHOW=TRUE&SLIDEIMAGES="
      "\"zqslidelist" +
      std::string(kContextPhp) + "a.jpg\",10,10,\"zqslidelistcaption" + kContextPhp + "\",\"\"|&&");
  return items;
}

// The page's own text style the styled run uses, as a section of the
// project's "cfonts.ini".
inline std::string HostileTextStyleSection(int pageId) {
  return "[" + std::to_string(pageId) + "]\r\nFontStyleName48=hostile\r\nFontFontName48=" + HostileValue("textcss") +
         "\r\nFontMFontStyle48=line-height:" + HostileValue("textcssline") +
         ";\r\nFontSize48=12\r\nFontHeight48=16\r\n"
         "FontStandard48=0\r\n";
}

}  // namespace vlm::testing
