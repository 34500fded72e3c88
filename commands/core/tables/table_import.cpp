/*
 * Turns delimited text into rows joined by "|" and those rows into a table in the page. The source
 * is decoded, its first lines serve for guessing delimiters and naming fields, and chosen fields
 * are picked, optionally sorted and written out as UTF-8. Characters that would break a row or
 * field travel as percent codes, which InsertImportedTable decodes only after it has split the row
 * into cells. Quoted text must therefore be escaped before the text is cut into lines.
 */
#include "commands/core/tables/table_import.h"

#include <algorithm>

#include "commands/core/tables/table_inserts.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

constexpr int kImportedCellWidth = 100;

// Writes only the low eight bits: a comma gives "%2C", a carriage return "%0D".
std::u16string ImportHex(char16_t c) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  return {u'%', digits[(c >> 4) & 0xF], digits[c & 0xF]};
}

// Delimiters outside quoted text (a blank delimiter counts only there too).
int CountImportDelimiters(std::u16string_view line, ImportDelimiters d) {
  int count = 0;
  bool quoted = false;
  for (char16_t c : line) {
    // A zero text delimiter turns quoting off, so every field delimiter counts.
    if (d.text && c == d.text)
      quoted = !quoted;
    else if (!quoted && c == d.field)
      ++count;
  }
  return count;
}

// Takes at most one delimiter off each end and trims blanks and tabs afterwards, so a quoted " a "
// gives "a". With a delimiter of 0 it only trims.
std::u16string TrimImportValue(std::u16string value, char16_t textDelimiter) {
  if (textDelimiter && !value.empty() && value.back() == textDelimiter) value.pop_back();
  if (textDelimiter && !value.empty() && value.front() == textDelimiter) value.erase(0, 1);
  const size_t first = value.find_first_not_of(u" \t");
  const size_t last = value.find_last_not_of(u" \t");
  return first == std::u16string::npos ? std::u16string() : value.substr(first, last + 1 - first);
}

std::string ImportUtf8(std::u16string_view s) { return WideToCharset(s, kUtf8Charset, true); }

// "<br>" and "<br/>" become an escaped line break, so the value keeps its row.
std::string ImportValueText(std::u16string_view value) {
  // The codes inserted here are turned back into line breaks by UrlDecode when the cell is filled.
  std::string text = ImportUtf8(value);
  for (const char* br : {"<br>", "<br/>", "<BR>", "<BR/>", "<br />"}) text = ReplaceAll(text, br, "%0D%0A");
  return text;
}

}  // namespace

std::u16string ReadImportSource(const std::string& bytes, int charset) {
  const DecodedText decoded = DecodeTextBytes(bytes, true);
  // A mark found in the bytes outweighs the chosen charset, which is used only for unmarked text
  // that is not UTF-8.
  if (decoded.mark != TextMark::kNone || charset == kUtf8Charset) return decoded.text;
  return CharsetToWide(bytes, charset, false);
}

std::vector<std::u16string> FirstImportLines(std::u16string_view text, size_t count) {
  std::vector<std::u16string> lines;
  size_t at = 0;
  // Empty lines inside the text are kept, but a final line break adds none: "a\n" gives one line.
  while (lines.size() < count && at < text.size()) {
    size_t end = text.find(u'\n', at);
    std::u16string line(text.substr(at, end == std::u16string_view::npos ? std::u16string_view::npos : end - at));
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::u16string_view::npos) break;
    at = end + 1;
  }
  return lines;
}

ImportDelimiters GuessImportDelimiters(std::u16string_view line1, std::u16string_view line2) {
  ImportDelimiters d;
  d.text = line1.find(u'"') != std::u16string_view::npos    ? u'"'
           : line1.find(u'\'') != std::u16string_view::npos ? u'\''
                                                            : 0;
  for (char16_t candidate : kImportFieldDelimiters) {
    // The blank ends the search, so neither it nor a candidate listed after it is ever guessed.
    if (candidate == u' ') break;
    const ImportDelimiters probe{d.text, candidate};
    const int first = static_cast<int>(std::count(line1.begin(), line1.end(), candidate));
    // The candidate must occur at least twice in the first line and equally often outside quotes
    // in the second: "a;b;c" over "1;2;3" settles on ";". A single occurrence is too weak a sign
    // and falls through to "|".
    if (first > 1 && CountImportDelimiters(line2, probe) == first) {
      d.field = candidate;
      return d;
    }
  }
  d.field = u'|';
  return d;
}

// With comma and double quote, "a,b",c becomes "a%2Cb",c, so later splitting at commas and line
// breaks sees only real boundaries.
std::u16string EscapeImportText(std::u16string_view text, ImportDelimiters d) {
  std::u16string out;
  out.reserve(text.size());
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'%') {
      // Escaping the percent sign itself lets a literal "%41" in the source survive the later
      // decoding.
      out += u"%25";
    } else if (d.text && c == u'\\' && quoted && i + 1 < text.size() && text[i + 1] == d.text) {
      // A backslashed delimiter becomes a code and does not end the quoted text; the increment
      // skips the delimiter just handled.
      out += d.text == u'"' ? u"%22" : u"%27";
      ++i;
    } else if (d.text && c == d.text) {
      quoted = !quoted;
      out += c;
    } else if (quoted && (c == d.field || c == u'\r' || c == u'\n')) {
      out += ImportHex(c);
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::u16string> ImportFieldNames(std::u16string_view line1, ImportDelimiters d, bool firstRowNames) {
  const ScopedFieldSeparator separator(static_cast<char>(d.field));  // unquoted lines split at it
  const std::u16string line = TrimImportValue(std::u16string(line1), 0);
  if (line.empty()) return {};
  int count = CountImportDelimiters(line, d);
  // A trailing delimiter closes the last field instead of opening another: both "a,b" and "a,b,"
  // have two fields.
  if (count == 0 || line.back() != d.field) ++count;
  std::vector<std::u16string> names;
  for (int i = 1; i <= count; ++i) {
    if (!firstRowNames) {
      names.push_back(u"Field" + CharsetToWide(std::to_string(i), kUtf8Charset, true));
      continue;
    }
    names.push_back(TrimImportValue(GetQuotedFieldW(d.field, d.text, line, i), d.text));
  }
  return names;
}

// Fields appear in the order of choice.output, each looked up by name in choice.names. The lines
// must still carry their quotes and escapes, as splitting depends on them.
std::vector<std::string> BuildImportRows(const std::vector<std::u16string>& lines, const ImportChoice& choice,
                                         const std::function<bool()>& stop) {
  const ScopedFieldSeparator separator(static_cast<char>(choice.delimiters.field));
  std::vector<int> fields;
  for (const std::u16string& name : choice.output) {
    const auto at = std::find(choice.names.begin(), choice.names.end(), name);
    // Field numbers count from 1; an output name that is not among the source names yields no
    // value.
    if (at != choice.names.end()) fields.push_back(static_cast<int>(at - choice.names.begin()) + 1);
  }
  const auto sortAt = std::find(choice.output.begin(), choice.output.end(), choice.sortField);
  // An index into the output, not the source, so sorting works only by a field that is also
  // written out.
  const int sortColumn =
      choice.sortField.empty() || sortAt == choice.output.end() ? -1 : static_cast<int>(sortAt - choice.output.begin());
  struct ImportRow {
    std::string key, text;
  };
  std::vector<ImportRow> rows;
  for (size_t i = choice.firstRowNames ? 1 : 0; i < lines.size(); ++i) {
    // Stopping ends the reading but keeps the rows gathered so far, which are still sorted and
    // returned.
    if (stop && stop()) break;
    if (TrimImportValue(lines[i], 0).empty()) continue;
    ImportRow row;
    for (size_t k = 0; k < fields.size(); ++k) {
      const std::string value = ImportValueText(
          TrimImportValue(GetQuotedFieldW(choice.delimiters.field, choice.delimiters.text, lines[i], fields[k]),
                          choice.delimiters.text));
      if (static_cast<int>(k) == sortColumn) row.key = LowerAscii(value);
      // Every value is closed by a bar, the last too, so "a|b|c|" has as many bars as columns.
      // InsertImportedTable relies on that count.
      row.text += value + "|";
    }
    rows.push_back(std::move(row));
  }
  // Keys compare as lower-case text, so "10" comes before "9"; rows with equal keys keep their
  // source order.
  if (sortColumn >= 0)
    std::stable_sort(rows.begin(), rows.end(), [](const ImportRow& a, const ImportRow& b) { return a.key < b.key; });
  std::vector<std::string> out;
  // Added after sorting, so the names stay on top.
  if (choice.includeNames) {
    std::string header;
    for (const std::u16string& name : choice.output) header += ImportUtf8(name) + "|";
    out.push_back(header);
  }
  for (ImportRow& row : rows) out.push_back(std::move(row.text));
  return out;
}

std::optional<editor::Position> InsertImportedTable(editor::IEditor& editor, const std::string& importText) {
  std::vector<std::string> lines;
  for (const std::string& line : SplitTextLines(importText))
    if (!line.empty()) lines.push_back(line);
  if (lines.empty()) return std::nullopt;
  // The first line fixes the column count, at least one; further fields in later lines are not
  // read.
  const int columns = std::max(CountSeparators(lines.front()), 1);
  richdoc::Item item = richdoc::TableItem(static_cast<int>(lines.size()), columns, editor.document().styles());
  richdoc::Table& t = *item.table;
  t.options = kGridTableOptions;
  t.color = clNone;
  item.tag = richdoc::ParamsToItemTag("LISTER");
  for (int r = 0; r < t.rowCount(); ++r)
    for (int c = 0; c < columns; ++c) {
      richdoc::Cell& cell = t.cell(r, c);
      cell.bestWidth = kImportedCellWidth;
      // Splitting comes before decoding, so an escaped bar or line break stays inside its cell.
      const std::string value = UrlDecode(GetFieldBy(lines[static_cast<size_t>(r)], c + 1, '|'));
      bool first = true;
      for (const std::string& part : SplitTextLines(value)) {
        richdoc::Item text = richdoc::TextItem(part);
        // Only the first line of a value starts a paragraph; "a%0D%0Ab" gives two text items, the
        // second joined to the first by a line break.
        text.continuesPara = !first;
        text.lineBreak = !first;
        cell.document->Append(std::move(text));
        first = false;
      }
    }
  if (!editor.InsertItem(std::move(item))) return std::nullopt;
  // Read after the insertion, since the result is the caret's item, taken at offset 0.
  const editor::Position& caret = editor.selection().caret;
  return editor::Position{caret.path, caret.item, 0};
}

}  // namespace vlm
