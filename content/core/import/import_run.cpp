/*
 * Drives an HTML import from the first token to the finished document. Run prepares the document
 * and its outermost container, then feeds each token on: text gathers in pending_, and tags go to
 * HandleTag, which calls the handlers for tables, lists, links and pictures or changes the work
 * font itself. Pending text must be written before a tag changes style, paragraph or container, or
 * it would take on the new state. After the last token Run closes what is still open and hands the
 * remaining results to the document and the importer.
 */
#include "content/core/import/import_run.h"

#include <unordered_set>

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

using richdoc::Document;
using richdoc::ParaAlignment;

namespace {

// Tags that write out the pending text before anything else; tags the
// importer does not know leave the text around them as one run.
bool WritesPendingTextFirst(std::string_view name) {
  // Only tags listed here get their text written by HandleTag. Handlers of others that change the
  // style, such as "a", "/a" and "/pre", must call FlushLines themselves.
  static const std::unordered_set<std::string_view> kTags = {
      "table",   "tr",   "td",         "th",          "/td",  "/th",    "/tr",     "/table",  "ol",   "ul",     "/ol",
      "/ul",     "li",   "blockquote", "/blockquote", "pre",  "h1",     "h2",      "h3",      "h4",   "h5",     "h6",
      "/h1",     "/h2",  "/h3",        "/h4",         "/h5",  "/h6",    "hr",      "img",     "div",  "center", "/div",
      "/center", "br",   "p",          "/p",          "b",    "strong", "/b",      "/strong", "i",    "em",     "/i",
      "/em",     "u",    "/u",         "strike",      "s",    "del",    "/strike", "/s",      "/del", "sup",    "sub",
      "/sup",    "/sub", "font",       "/font",       "span", "/span"};
  return kTags.contains(name);
}

}  // namespace

// The run keeps references to the importer and its fragment state, so the importer must outlive
// it. The loadPicture callback captures this, so a run must not be copied or moved.
ImportRun::ImportRun(TRvHtmlImporter& importer, std::string_view text, bool utf8)
    : importer_(importer),
      parser_(std::string(text), utf8, utf8 ? codepage::kUtf8 : importer.codePage),
      fragment_(importer.fragment_),
      linkColor_(importer.defaultLinkColor) {
  styleContext_.utf8 = utf8;
  styleContext_.codePage = importer.codePage;
  styleContext_.ignorePictures = importer.ignorePictures;
  styleContext_.pictures = importer.pictures_;
  styleContext_.loadPicture = [this](const std::string& address) { return LoadImportImage(address, 0, 0, nullptr); };
  // The start of the input counts as following a space, just as HandleTag arranges after a line
  // break or a paragraph tag.
  parser_.previousEndedInSpace = true;
}

void ImportRun::Run() {
  Document& document = *importer_.document_;
  // Index 0 is the fallback style, used by LoadWorkFont below and by EndAnchor, so each list needs
  // at least one entry.
  if (document.styleSheet().textStyles.empty()) document.styleSheet().textStyles.emplace_back();
  if (document.styleSheet().paraStyles.empty()) document.styleSheet().paraStyles.emplace_back();
  if (importer_.clearDocument) document.Clear();
  // Tables already in the document count against the stored form's limit.
  document.Walk([this](const Document&, const richdoc::Item& item, int) {
    // Counted after the optional Clear, so removed tables do not use up the limit. A table of 3
    // rows and 4 columns adds 12; the cast widens the product before it is multiplied.
    if (item.table) cellsUsed_ += static_cast<long>(item.table->rowCount()) * item.table->colCount();
  });
  sheet().color = document.color == richdoc::kNoColour ? importer_.defaultBGColor : document.color;
  if (!importer_.ignorePictures) document.backgroundPicture.clear();

  // References from top() point into this vector and stay valid as containers open, as long as no
  // more than 256 exist and it need not grow.
  containers_.reserve(256);
  Container& first = containers_.emplace_back();
  first.document = &document;
  first.background = importer_.defaultBGColor;
  current_ = &document;
  // The outermost container gets a base entry in both stacks, left alignment and -1 for the first
  // style with that alignment.
  first.alignments.push_back(ParaAlignment::Left);
  first.paraEntries.push_back(-1);
  first.paraStyle = FindAlignedPara(ParaAlignment::Left);
  LoadWorkFont(0);

  while (!parser_.AtEnd()) {
    parser_.NextToken();
    if (fragment_.start >= 0) {
      // Text from earlier tokens is written under the fragment state it was read in, before
      // TrackFragment looks at the new token.
      if (!fragment_.document || fragment_.endPassed) FlushText();
      TrackFragment();
    }
    if (parser_.line() != lastLine_) {
      lastLine_ = parser_.line();
      if (importer_.OnNewLine) importer_.OnNewLine();
    }
    switch (parser_.tokenKind()) {
      case HtmlTokenKind::Comment:
        if (importer_.OnComment) importer_.OnComment(Text(parser_.tokenText()));
        break;
      case HtmlTokenKind::Text:
        // Text tokens are joined until something writes them, so text on both sides of an unknown
        // tag stays one run. With separateLines each token is written at once.
        pending_ += parser_.tokenText();
        if (importer_.separateLines) FlushText();
        break;
      case HtmlTokenKind::Tag: HandleTag(LowerAscii(parser_.tokenText())); break;
    }
  }
  FlushLines();
  CloseContainer(ContainerKind::Document);
  current_ = top().document;
  // A table finished or cut off by the end of the input still belongs to the container; unless it
  // is added here it is destroyed along with the run.
  if (top().pendingTable) {
    richdoc::Item item(richdoc::ItemKind::Table);
    item.table = richdoc::TableHolder(std::move(top().pendingTable));
    AddItem(std::move(item));
  }
  // An anchor name still waiting had no item after it to attach to, so it marks the end of the
  // document.
  if (pendingCheckpoint_) document.trailingCheckpoint = pendingCheckpoint_;
  importer_.backgroundGraphic_ = styleContext_.backgroundGraphic;
}

// Consumes tokens up to the closing tag, or to the end of the input when that tag is missing. Tags
// met on the way are not handled, so markup inside a title or script has no effect on the
// document.
void ImportRun::SkipUntil(const std::string& closing, std::string* collected, bool toStyleSheet) {
  while (!parser_.AtEnd()) {
    parser_.NextToken();
    if (parser_.tokenKind() == HtmlTokenKind::Tag && LowerAscii(parser_.tokenText()) == closing) return;
    if (collected) *collected += parser_.tokenText();
    // Each token is parsed whatever its kind, so a sheet wrapped in an HTML comment is read as
    // well. Lower-casing makes the matching independent of case.
    if (toStyleSheet) {
      const std::string token = LowerAscii(parser_.tokenText());
      ParseStyleSheet(styleContext_, token, *importer_.document_);
      if (auto colour = StyleTokenSheetColor(token)) sheet().color = *colour;
    }
  }
}

// Expects the name in lower case, with a leading "/" for an end tag. The order matters: pending
// text first, then tags with a handler of their own, and last those that change one property of
// the work font.
void ImportRun::HandleTag(const std::string& name) {
  if (name == "/div" || name == "/center" || name == "br" || name == "p") parser_.previousEndedInSpace = true;
  if (WritesPendingTextFirst(name)) FlushLines();

  if (name == "a") return AnchorTag();
  if (name == "/a") return EndAnchor();
  if (name == "title") {
    importer_.title_.clear();
    std::string title;
    SkipUntil("/title", &title, false);
    importer_.title_ = Text(title);
    parser_.previousEndedInSpace = true;
    return;
  }
  if (name == "script" || name == "noembed") return SkipUntil("/" + name, nullptr, false);
  if (name == "style") return SkipUntil("/style", nullptr, true);
  if (name == "body") return BodyTag();
  if (name == "table") return OpenTable();
  if (name == "tr") return TableRow();
  if (name == "td" || name == "th") return TableCell(name == "th");
  if (name == "/td" || name == "/th") return EndCell(name == "/th");
  if (name == "/tr") return EndRow();
  if (name == "/table") return EndTable();
  if (name == "ol") return OrderedList();
  if (name == "ul") return UnorderedList();
  if (name == "/ol" || name == "/ul") return EndList();
  if (name == "li") return ListItem();
  if (name == "blockquote") return OpenIndent();
  if (name == "/blockquote") return CloseIndent();
  if (name == "img") return ImageTag();
  if (name == "font") return FontTag();
  if (name == "span") return SpanTag();
  if (name == "p") return ParagraphTag();
  // The digit test keeps "hr" out, which has the same length and first letter.
  if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') return Heading(name[1] - '0');
  if (name.size() == 3 && name[0] == '/' && name[1] == 'h' && name[2] >= '1' && name[2] <= '6') {
    EndParagraph();
    return RestoreStyle(top().styleStack, false);
  }
  if (name == "pre") {
    // White space is kept from the next token on; "/pre" turns collapsing back on and restores the
    // style saved here.
    parser_.collapseWhiteSpace = false;
    font_.name = importer_.defaultCFontName;
    font_.size = importer_.defaultCFontSize;
    return MatchTextStyle(true);
  }
  if (name == "/pre") {
    parser_.collapseWhiteSpace = true;
    // Writes the preformatted text before RestoreStyle replaces its style.
    FlushLines();
    return RestoreStyle(top().styleStack, false);
  }
  if (name == "hr") {
    if (!current_) return;
    richdoc::Item line(richdoc::ItemKind::Break);
    line.paraStyle = top().paraStyle;
    AddItem(std::move(line));
    return EndParagraph();
  }
  if (name == "div" || name == "center") return EndParagraph();
  if (name == "/div" || name == "/center" || name == "/p") {
    PopAlignment();
    return EndParagraph();
  }
  if (name == "br") {
    // A break after text only ends the paragraph. With none open it adds an empty one, so
    // "a<br><br>b" has one blank line between a and b.
    if (openPara_ < 0) AddEmptyParagraph();
    return EndParagraph();
  }
  if (name == "/font" || name == "/span") return RestoreStyle(top().styleStack, name == "/span");

  // Formatting that changes one property of the work font.
  const bool closing = name.front() == '/';
  const std::string base = closing ? name.substr(1) : name;
  // The opening tag halves the size and the closing tag doubles it: 10 becomes 5, then 10 again.
  // Odd sizes round to even, so both 11 and 13 become 6.
  if (base == "sup" || base == "sub") {
    if (closing) {
      vShift_ = 0;
      font_.size *= 2;
    } else {
      vShift_ = base == "sup" ? 45 : -25;
      // Halves round to the even number.
      font_.size = font_.size / 2 + ((font_.size % 2 == 1 && (font_.size / 2) % 2 == 1) ? 1 : 0);
    }
    return MatchTextStyle(!closing);
  }
  bool* flag = nullptr;
  if (base == "b" || base == "strong") flag = &font_.bold;
  if (base == "i" || base == "em") flag = &font_.italic;
  if (base == "u") flag = &font_.underline;
  if (base == "strike" || base == "s" || base == "del") flag = &font_.strikeOut;
  // An unknown tag ends here without touching the font or the pending text.
  if (!flag) return;
  *flag = !closing;
  // A closing tag clears only its own property, so overlapping tags work: in "<b><i>x</b>y</i>"
  // the y is italic but no longer bold. Only an opening tag asks for the style to be pushed.
  MatchTextStyle(!closing);
}

}  // namespace vlm
