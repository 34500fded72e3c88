/*
 * Cuts text out between a start and an end marker and checks how the variants treat letter case, a
 * missing marker and an empty result. Without an end marker the plain variants return the rest of
 * the text, unless emptyIfNoEnd is set. The nested variant also counts opening marks, so that an
 * inner pair does not end the outer one. The last test runs several of them on texts of three
 * million characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/search/extract.h"

namespace vlm {
namespace {

// One call of ExtractBetween: the first five fields are its arguments in order, the last is the
// result.
struct BetweenRow {
  const char* s;
  const char* start;
  const char* end;
  const char* defaultValue;
  bool emptyIfNoEnd;
  const char* expected;
};

TEST(Extract, BetweenIgnoresCaseOfMarkers) {
  for (const BetweenRow& r : {
           // In "abc" with start "a" and no "z", the rest "bc" comes back. With emptyIfNoEnd the
           // default "d" does instead. An empty start marker matches at the beginning, and an
           // empty end marker reads to the end.
           BetweenRow{"<b>x</B>", "<B>", "</b>", "", false, "x"},
           BetweenRow{"abc", "a", "z", "d", false, "bc"},
           BetweenRow{"abc", "a", "z", "d", true, "d"},
           BetweenRow{"abc", "a", "z", "", true, ""},
           BetweenRow{"abc", "q", "c", "", false, ""},
           BetweenRow{"abc", "q", "c", "dflt", false, "dflt"},
           BetweenRow{"abc", "a", "b", "dflt", false, "dflt"},  // end right after start: empty
           BetweenRow{"abc", "", "c", "", false, "ab"},
           BetweenRow{"abc", "a", "", "", false, "bc"},
           BetweenRow{"a=1;b=2;", "B=", ";", "", false, "2"},
           BetweenRow{"", "a", "b", "", false, ""},
           BetweenRow{"x<p>1</p><p>2</p>", "<p>", "</p>", "", false, "1"},
       })
    EXPECT_EQ(ExtractBetween(r.s, r.start, r.end, r.defaultValue, r.emptyIfNoEnd), r.expected)
        << r.s << " / " << r.start << " / " << r.end;
}

TEST(Extract, CaseSensitiveAndTrimmedSiblings) {
  EXPECT_EQ(ExtractBetweenCS("<b>x</B>", "<B>", "</b>"), "");
  // The lower-case "<b>" does not match, so the search passes the first pair and starts at "<B>y".
  EXPECT_EQ(ExtractBetweenCS("<b>x</B><B>y</b>", "<B>", "</b>"), "y");
  EXPECT_EQ(ExtractBetweenCS("<b>x</B>", "<B>", "</b>", "none"), "none");
  EXPECT_EQ(ExtractBetweenTrimmed("<T>  x \r\n</t>", "<t>", "</T>"), "x");
  // The default is trimmed just as found text is.
  EXPECT_EQ(ExtractBetweenTrimmed("<t></t>", "<t>", "</t>", " dflt "), "dflt");
}

TEST(Extract, WithMarkersKeepsTheCallersMarkers) {
  // The text has "<P>", but the result begins with "<p>": the markers come from the arguments.
  EXPECT_EQ(ExtractBetweenWithMarkers("xx<P>yy</p>", "<p>", "</p>"), "<p>yy</p>");
  EXPECT_EQ(ExtractBetweenWithMarkers("xx<P>yy", "<p>", "</p>"), "<p>yy");
  EXPECT_EQ(ExtractBetweenWithMarkers("xx<P>yy", "<p>", "</p>", true), "");
  EXPECT_EQ(ExtractBetweenWithMarkers("xx<P>yy</p>", "<p>", ""), "<p>yy</p>");  // empty end: not found
  EXPECT_EQ(ExtractBetweenWithMarkers("xx<P>yy</p>", "<q>", "</p>"), "");
  EXPECT_EQ(ExtractBetweenWithMarkers("<p></p>", "<p>", "</p>"), "<p></p>");

  const std::string s = "<i>1</i> <i>2</i>";
  EXPECT_EQ(ExtractBetweenWithMarkersCS(s, "<i>", "</i>", false, 0), "<i>1</i>");
  // Position 2 already lies past the beginning of the first "<i>", so the second pair is found.
  EXPECT_EQ(ExtractBetweenWithMarkersCS(s, "<i>", "</i>", false, 2), "<i>2</i>");
  EXPECT_EQ(ExtractBetweenWithMarkersCS(s, "<I>", "</i>", false, 0), "");
  EXPECT_EQ(ExtractBetweenWithMarkersCS(s, "<i>", "</i>", false, 500), "");  // From past the end
}

TEST(Extract, NestedCountsOpeningMarks) {
  struct Row {
    const char* s;
    const char* start;
    const char* end;
    const char* nest;
    bool emptyIfNoEnd;
    const char* expected;
  };
  // In the first row the inner "<div" raises the depth from 1 to 2, the first "</div>" lowers it
  // to 1 and the second closes the block before "3". A text with some end marks but too few gives
  // an empty result, while one with none gives the rest. An empty nest mark turns counting off, so
  // the first "</div>" ends the text.
  for (const Row& r : {
           Row{"<div a><div>1</div>2</div>3", "<div a>", "</div>", "<div", false, "<div>1</div>2"},
           Row{"<DIV A>x</DIV>", "<div a>", "</div>", "<div", false, ""},        // the count compares exactly
           Row{"<div a><div>1</div>2", "<div a>", "</div>", "<div", false, ""},  // never closes
           Row{"<div a>2", "<div a>", "</div>", "<div", false, "2"},
           Row{"<div a>2", "<div a>", "</div>", "<div", true, ""},
           Row{"<div a></div>", "<div a>", "</div>", "<div", false, ""},
           Row{"<div a>x</div>y</div>", "<div a>", "</div>", "", false, "x"},
           Row{"<ul><li>a<ul><li>b</ul></ul>tail", "<ul>", "</ul>", "<ul", false, "<li>a<ul><li>b</ul>"},
       })
    EXPECT_EQ(ExtractNestedBetween(r.s, r.start, r.end, r.nest, "", r.emptyIfNoEnd), r.expected) << r.s;
  EXPECT_EQ(ExtractNestedBetween("<div a></div>", "<div a>", "</div>", "<div", "none"), "none");
}

TEST(Extract, LongTextsAreNotCut) {
  const std::string body(3'000'000, 'x');
  const std::string page = "<body>" + body + "tail";
  EXPECT_EQ(ExtractBetween(page, "<BODY>", "</body>"), body + "tail");
  EXPECT_EQ(ExtractBetweenWithMarkers(page + "</body>", "<body>", "</body>"), page + "</body>");
  // The search starts two million characters in, past the one "<body>", and finds nothing.
  EXPECT_EQ(ExtractBetweenWithMarkersCS(page + "</body>", "<body>", "</body>", false, 2'000'000), "");
  const std::string deep = "<div a>" + body + "<div>1</div>2</div>";
  EXPECT_EQ(ExtractNestedBetween(deep, "<div a>", "</div>", "<div"), body + "<div>1</div>2");
}

}  // namespace
}  // namespace vlm
