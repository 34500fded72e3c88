/*
 * Rewrites the editor's aligned paragraphs in a page's HTML into aligned blocks, by searching for
 * exact opening texts rather than parsing the markup. Sides() pairs each paragraph class with its
 * word and the block opener from the project values, and ConvertAlignedObjects passes the whole
 * text through one rewrite after another, each working on the result of the one before. Tables and
 * hidden layers are taken by narrow matches before broader ones that would also catch them, so the
 * order matters. AlignTableParagraph scans with a stack of open tables, while steps that turn
 * other whole paragraphs into blocks use ConvertMarkedParts.
 */
#include "generation/core/passes/aligned_objects.h"

#include <vector>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/passes/marked_parts.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

constexpr std::string_view kParagraphEnd = "</p>";
constexpr std::string_view kEffectLink = "<a href=\"javascript:void(0)\" onclick=\"mootools";

bool IsHtml5() { return projectOutputValues().htmlOutput == "HTML5"; }

size_t SkipBlanks(std::string_view text, size_t pos) {
  while (pos < text.size() && IsTrimmedChar(text[pos])) ++pos;
  return pos;
}

// An aligned paragraph's side: its class and the opener of its block.
struct Side {
  std::string paragraph;  // "<p class=\"rvps1\">"
  std::string classText;  // "class=\"rvps1\">"
  std::string word;       // "center"
  std::string opener;     // AlignDivCenter
};

std::vector<Side> Sides() {
  const ProjectValues& values = projectValues();
  return {{"<p class=\"rvps1\">", "class=\"rvps1\">", "center", values.alignCenter},
          {"<p class=\"rvps2\">", "class=\"rvps2\">", "right", values.alignRight}};
}

// HTML5: the table after "class=\"rvpsN\">" centred or moved right with a
// margin in its own style, unless its style has a margin already.
std::string AlignHtml5Tables(std::string_view html, const Side& side) {
  // The marker starts at the class, not at the p, so it fits whatever tag ends with that class
  // attribute. Aligning text doesn't move the table itself, hence the margin: a plain table in a
  // centred paragraph gets style="margin:0 auto;".
  const std::string marker = side.classText + "<table";
  const bool centre = side.word == "center";
  const std::string_view margin = centre ? "margin:0 auto;" : "margin-left:auto;";
  std::string out;
  out.reserve(html.size() + html.size() / 8);
  size_t pos = 0;
  for (size_t at; (at = html.find(marker, pos)) != std::string_view::npos;) {
    out.append(html.substr(pos, at - pos));
    out += "style=\"text-align:" + side.word + "\">";
    const size_t tagStart = at + side.classText.size();
    const size_t tagEnd = html.find('>', tagStart);
    if (tagEnd == std::string_view::npos) {
      pos = tagStart;
      break;
    }
    std::string tag(html.substr(tagStart, tagEnd + 1 - tagStart));
    if (tag.find("margin") == std::string::npos) {
      // The tag itself is changed where it stands: an identical tag earlier in
      // the page (a plain "<table>") must keep its own style.
      if (tag.find("style=\"") != std::string::npos)
        ReplaceFirstIn(tag, "style=\"", "style=\"" + std::string(margin));
      else
        tag.insert(tag.size() - 1, " style=\"" + std::string(margin) + "\"");
    }
    out += tag;
    pos = tagEnd + 1;
  }
  out.append(html.substr(pos));
  return out;
}

// The attribute that aligns a paragraph's block, ending its tag: HTML5 has
// no align attribute.
std::string AlignedAttribute(const Side& side) {
  return IsHtml5() ? "style=\"text-align:" + side.word + "\">" : "align=\"" + side.word + "\">";
}

std::string AlignOtherTables(const std::string& html) {
  std::string out = html;
  for (const Side& side : Sides()) {
    if (!IsHtml5())
      ReplaceAllIn(out, side.classText + "<table", "align=\"" + side.word + "\"><table");
    else
      out = AlignHtml5Tables(out, side);
  }
  return out;
}

// In each part, Inner becomes the side's opener + Rest and "</p>" "</div>".
std::string WrapParts(const std::string& html, const std::string& start, std::string_view end, const Side& side,
                      const std::string& inner, std::string_view rest) {
  return ConvertMarkedParts(html, start, end, [&](std::string_view part) {
    return ReplaceAll(ReplaceAll(part, inner, side.opener + std::string(rest)), kParagraphEnd, "</div>");
  });
}

// Each part becomes Opener + the paragraph's content + "</div>".
std::string ReplaceParagraphs(const std::string& html, const std::string& start, std::string_view paragraph,
                              const std::string& opener) {
  return ConvertMarkedParts(html, start, kParagraphEnd, [&](std::string_view part) {
    return opener + std::string(PartInside(part, paragraph, kParagraphEnd)) + "</div>";
  });
}

}  // namespace

// The loop handles whichever comes next, a table to open or the end of a wrapped one, and copies
// the text between them. Ends are kept on a stack, so an inner table is closed before the outer
// one that holds it.
std::string AlignTableParagraph(std::string_view html, std::string_view alignment, std::string_view marker) {
  const std::string opener =
      (IsHtml5() ? "<div style=\"text-align:" : "<div align=\"") + std::string(alignment) + "\">\r\n    <table";
  std::string out;
  out.reserve(html.size() + html.size() / 8);
  std::vector<size_t> tableEnds;  // of the wrapped tables still open, innermost last
  size_t pos = 0;
  bool searching = true;
  for (;;) {
    size_t next = searching ? html.find(marker, pos) : std::string_view::npos;
    size_t tagEnd = std::string_view::npos;
    if (next != std::string_view::npos && (tagEnd = html.find('>', next + marker.size())) == std::string_view::npos) {
      searching = false;  // an unclosed tag and what follows it stay as they are
      next = std::string_view::npos;
    }
    // An end at or before the next marker is handled first; otherwise the next table would open
    // inside a block that should be closed already. When no marker is left, this branch empties
    // the stack before the loop ends.
    if (!tableEnds.empty() && (next == std::string_view::npos || tableEnds.back() <= next)) {
      const size_t end = tableEnds.back();
      tableEnds.pop_back();
      out += TrimRight(html.substr(pos, end - pos));
      out += "</div>";
      // Blanks after the table are skipped so that the paragraph's closing tag is found and
      // dropped; if other text follows the table, nothing is dropped.
      pos = SkipBlanks(html, end);
      if (html.substr(pos).starts_with(kParagraphEnd)) pos += kParagraphEnd.size();
      continue;
    }
    if (next == std::string_view::npos) break;
    out.append(html.substr(pos, next - pos));
    out += opener;
    out.append(html.substr(next + marker.size(), tagEnd + 1 - next - marker.size()));
    // The marker must end with the start of the table tag, six characters: with a match at 100 and
    // a marker of 23, the table starts at 117.
    const size_t table = next + marker.size() - std::string_view("<table").size();
    tableEnds.push_back(std::min(html.size(), table + FindTableEnd(html.substr(table))));
    pos = SkipBlanks(html, tagEnd + 1);
  }
  out.append(html.substr(pos));
  return out;
}

std::string ConvertAlignedObjects(const std::string& html) {
  const std::vector<Side> sides = Sides();
  std::string out = html;
  for (const Side& side : sides) out = AlignTableParagraph(out, side.word, side.paragraph + "<table");
  // Table paragraphs have been wrapped by now, so this reaches tables behind another tag that
  // carries the class. Run first, it would change the paragraphs' class text and the step above
  // would no longer match them.
  out = AlignOtherTables(out);
  for (const Side& side : sides) {
    out = WrapParts(out, side.paragraph + "<img class=\"reflect", kParagraphEnd, side, side.paragraph + "<img", "<img");
  }
  out = ReplaceParagraphs(out, "<p>" + std::string(kEffectLink), "<p>", projectValues().alignLeft);
  for (const Side& side : sides)
    out = WrapParts(out, side.paragraph + "<div class=\"hd\"", kParagraphEnd, side, side.paragraph + "<div", "<div");
  // Just the paragraph tag is swapped for the opener here, as the rest is empty: the counter macro
  // stays and the closing p becomes a closing div.
  for (const Side& side : sides) out = WrapParts(out, side.paragraph + "%COUNTER(", ")%</p>", side, side.paragraph, "");
  // Hidden layers must be converted before this, because their paragraphs match this text too.
  for (const Side& side : sides) ReplaceAllIn(out, side.classText + "<div", AlignedAttribute(side) + "<div");
  for (const Side& side : sides)
    out = ReplaceParagraphs(out, side.paragraph + std::string(kEffectLink), side.paragraph, side.opener);
  for (const Side& side : sides) ReplaceAllIn(out, side.classText + "<ul", AlignedAttribute(side) + "<ul");
  for (const Side& side : sides)
    out = ReplaceParagraphs(out, side.paragraph + "%SITESEARCH", side.paragraph, side.opener);
  return out;
}

}  // namespace vlm
