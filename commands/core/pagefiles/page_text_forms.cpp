/*
 * Turns page content into wrapped lines, rich text paragraphs and simple HTML. For rich text the
 * items are walked in order, each adding runs to the last paragraph of one shared result; table
 * cells recurse into that same result, which flattens nested tables. The HTML form builds the same
 * structure with one unstyled run per line and leaves the markup to RichTextHtml.
 */
#include "commands/core/pagefiles/page_text_forms.h"

#include <algorithm>
#include <cstdio>

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// as one character.
size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// An empty line still yields one bare CRLF, since the loop runs once with an empty word. With
// width 5, "ab cd ef" gives "ab cd" (exactly 5 fits) and then "ef".
void WrapLine(std::string_view line, size_t width, std::string& out) {
  std::string current;
  bool begun = false;
  for (size_t start = 0; start <= line.size();) {
    const size_t end = std::min(line.find(' ', start), line.size());
    const std::string_view word = line.substr(start, end - start);
    if (!begun) {
      current = word;
      begun = true;
    } else if (Utf8Length(current) + 1 + Utf8Length(word) > width) {
      out += current + "\r\n";
      current = word;
    } else {
      current += ' ';
      current += word;
    }
    start = end + 1;
  }
  out += current + "\r\n";
}

RtfAlign AlignOf(richdoc::ParaAlignment alignment) {
  switch (alignment) {
    case richdoc::ParaAlignment::Center: return RtfAlign::kCentre;
    case richdoc::ParaAlignment::Right: return RtfAlign::kRight;
    case richdoc::ParaAlignment::Justify: return RtfAlign::kJustify;
    default: return RtfAlign::kLeft;
  }
}

RtfRun RunOf(const richdoc::Item& item, const richdoc::StyleSheet& sheet) {
  const richdoc::TextStyle& style = sheet.Text(item.textStyle);
  RtfRun run;
  run.text = item.text;
  run.bold = style.bold;
  run.italic = style.italic;
  run.underline = style.underline;
  // Black and system colours leave the run's colour unset; others are packed as 0xRRGGBB, so red
  // 255, green 128, blue 0 gives 0xFF8000.
  if (style.color != richdoc::kNoColour && !IsSystemColor(style.color) && style.color != clBlack)
    run.colour = (RedOf(style.color) << 16) | (GreenOf(style.color) << 8) | BlueOf(style.color);
  return run;
}

void AddDocument(const richdoc::Document& document, RtfDocument& rich) {
  bool open = false;
  for (const richdoc::Item& item : document.items()) {
    if (!item.continuesPara || !open) {
      RtfParagraph paragraph;
      paragraph.align = AlignOf(document.styles()->Para(item.paraStyle).alignment);
      rich.paragraphs.push_back(paragraph);
      open = true;
    }
    std::vector<RtfRun>& runs = rich.paragraphs.back().runs;
    // A break inside a paragraph becomes a run of its own, but not ahead of the paragraph's first
    // run.
    if (item.lineBreak && !runs.empty()) runs.push_back({.text = "\n"});
    if (item.kind == richdoc::ItemKind::Text || item.kind == richdoc::ItemKind::Label) {
      runs.push_back(RunOf(item, *document.styles()));
    } else if (item.kind == richdoc::ItemKind::Tab) {
      runs.push_back({.text = "\t"});
    } else if (item.kind == richdoc::ItemKind::Table && item.table) {
      for (const richdoc::Row& row : item.table->rows)
        for (const richdoc::Cell& cell : row.cells)
          if (!cell.covered && cell.document) AddDocument(*cell.document, rich);
      open = false;  // what follows the table starts afresh
    }
  }
}

}  // namespace

std::string WrapTextLines(std::string_view text, int width) {
  std::string out;
  // The width is raised to at least 1 before the cast, because a negative one would become a huge
  // size_t.
  for (const std::string& line : SplitTextLines(text)) WrapLine(line, static_cast<size_t>(std::max(1, width)), out);
  return out;
}

RtfDocument DocumentRichText(const richdoc::Document& document) {
  RtfDocument rich;
  AddDocument(document, rich);
  return rich;
}

std::string PlainTextHtml(std::string_view utf8) {
  RtfDocument document;
  for (const std::string& line : SplitTextLines(utf8)) document.paragraphs.push_back({.runs = {{.text = line}}});
  return RichTextHtml(document);
}

}  // namespace vlm
