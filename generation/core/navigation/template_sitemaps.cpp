/*
 * Builds three kinds of site list from index lines and template blocks: menus with their pages, an
 * alphabetical list, and one column per menu. Each builder prepares its blocks with target and
 * style, collects an entry per listed line, wraps the entries in a body block and puts the result
 * into the page. The first two read their block names or texts and their column count from the
 * macro's argument and share a helper that closes a column after a fixed number of entries.
 * Without an open project the page comes back unchanged.
 */
#include <algorithm>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The argument of the first Open…")%" macro (found in any case), or nothing
// when the macro is never closed.
struct MacroArgument {
  bool found = false;
  std::string text;   // as written
  std::string macro;  // the whole macro as written
};

// For "%SITEMAP(MAIN|2)%" the text is "MAIN|2" and the macro is the whole stretch, which the
// builder later replaces in the page.
MacroArgument FindMacro(const std::string& html, const std::string& open) {
  const size_t start = FindAsciiNoCase(html, open);
  if (start == std::string::npos) return {};
  const size_t close = html.find(")%", start + open.size());
  if (close == std::string::npos) return {};
  return {true, html.substr(start + open.size(), close - start - open.size()), html.substr(start, close + 2 - start)};
}

// Column counts below 1 list everything in one column.
int ColumnCount(const std::string& text) { return std::max(1, ParseInt(text, 1)); }

std::string Styled(std::string block, int style, const std::string& start = "class=\"") {
  return style < 0 ? block : ApplyClassStyle(block, style, start);
}

std::string ItemBlock(const TWebIni& settings, const std::string& name, const SitemapRequest& request,
                      const std::string& start = "class=\"") {
  const std::string block = ApplyTarget(TemplateBlock(settings, name), request.target);
  // A negative style is caught before 4 is added, since -1 would otherwise become class "rvts3". A
  // page style of 2 gives "rvts6".
  return request.pageStyle < 0 ? block : ApplyClassStyle(block, request.pageStyle + 4, start);
}

std::string XhtmlBreaks(const std::string& text, const TWebIni& settings) {
  return settings.IsXhtml() ? ReplaceAllNoCase(text, "<br>", "<br />") : text;
}

std::vector<std::string> VisibleLines(const std::string& projectFolder, const SitemapRequest& request) {
  std::vector<std::string> lines = SitemapLines(projectFolder, request.language, request.allMenus, request.pageId);
  std::erase_if(lines, [&](const std::string& line) { return IsHiddenInSitemap(line, !request.language.empty()); });
  return lines;
}

// The letter heading: the block's first "%s" is the letter group's first
// name; the block is page text, so it is never used as a format.
std::string LetterHeading(const std::string& block, const std::string& name) {
  // The block "%s: 100%%" with the name "apple" gives "APPLE: 100%". Upper-casing comes before
  // encoding so that entities keep their spelling.
  return ReplaceAll(ReplaceFirst(block, "%s", LineHtml(UpperAscii(name))), "%%", "%");
}

// Columns of a fixed number of entries, each wrapped in the column block.
class Columns {
 public:
  Columns(std::string block, int perColumn) : block_(std::move(block)), perColumn_(perColumn) {}
  void Add(const std::string& text) { column_ += text; }
  // Counts one entry; closes the column when it is full or the list ends.
  void Count(bool last) {
    // The count is at least 1 here, so a perColumn_ of 0 never matches and everything stays in one
    // column until the last entry.
    if (++count_ == perColumn_ || last) Close();
  }
  void Close() {
    text_ += ReplaceAllNoCase(block_, "%COLUMN%", column_);
    column_.clear();
    count_ = 0;
  }
  std::string Finish() {
    // A caller may skip its last line before counting it, which leaves a column open; the test
    // avoids adding an empty one.
    if (!column_.empty()) Close();
    return text_;
  }

 private:
  std::string block_;
  int perColumn_;
  int count_ = 0;
  std::string column_, text_;
};

}  // namespace

std::string BuildSitemap(const std::string& html, const SitemapRequest& request) {
  const NavigationProject project = OpenNavigationProject();
  const MacroArgument macro = FindMacro(html, "%SITEMAP(");
  if (!project || !macro.found) return html;
  const TWebIni& settings = *project.settings;
  // Upper case lets "vertical" and "VERTICAL" name the same template blocks and pass the same test
  // further down.
  const std::string argument = UpperAscii(macro.text);
  const bool split = argument.find('|') != std::string::npos;
  const std::string name = split ? GetField(argument, 1) : argument;
  const int columnCount = split ? ColumnCount(GetField(argument, 2)) : 1;

  const std::string heading = Styled(TemplateBlock(settings, "SITEMAP_" + name + "_CAT"), request.categoryStyle);
  const std::string item = ItemBlock(settings, "SITEMAP_" + name + "_ITEM", request);
  // Several columns prefer the shared wide body; when the template lacks it, the sitemap's own
  // body is used.
  const std::string wideBody = columnCount > 1 ? TemplateBlock(settings, "ABSITEMAP_BODY") : "";
  const std::string body = !wideBody.empty() ? wideBody : TemplateBlock(settings, "SITEMAP_" + name + "_BODY");

  const std::vector<std::string> lines = VisibleLines(project.folder, request);
  const int counted = static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return !GetField(line, 1).empty(); }));
  // Rounds up: 7 entries in 3 columns give 2 + 1 = 3 per column, so the columns hold 3, 3 and 1.
  const int perColumn = counted / columnCount + (counted % columnCount != 0 ? 1 : 0);
  Columns columns(columnCount > 1 ? TemplateBlock(settings, "ABSITEMAP_COL") : "", perColumn);

  // Two layouts are collected side by side: columns for several columns, pending and output for a
  // single list. The column count decides at the end which one is used.
  std::string output, pending, category;
  auto headingOf = [&](const std::string& menu) { return ReplaceAllNoCase(heading, "%CAT%", LineHtml(menu)); };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string lineCategory = GetField(line, 3);
    if (lineCategory != category) {
      columns.Add(headingOf(lineCategory));
      // A menu that still equals its bare heading got no pages and is left out. This needs the old
      // category, so it runs before category is updated.
      if (pending != headingOf(category)) output += pending;
      pending = ReplaceAllNoCase(headingOf(lineCategory), "%ITEM%", LineHtml(GetField(line, 1)));
      category = lineCategory;
    } else {
      const bool subPage = IsSubPageLine(line);
      if (subPage && !request.withSubPages) continue;
      // The indent goes only into the single list; columns get the entry without it.
      if (subPage) pending += name == "VERTICAL" ? "&nbsp;&nbsp;" : "&nbsp;";
      const std::string entry =
          SitemapItem(item, SitemapLink(GetField(line, 2), request.pageFolder), GetField(line, 1));
      pending += entry;
      columns.Add(entry);
    }
    // The line that starts a menu is counted too, so a heading takes up a place in its column.
    if (columnCount > 1) columns.Count(i + 1 == lines.size());
  }
  if (columnCount > 1) {
    output = columns.Finish();
  } else if (pending != headingOf(category)) {
    output += pending;
  }
  const std::string result = XhtmlBreaks(ReplaceAllNoCase(body, "%BODY%", output), settings);
  // Each copy of this macro text is filled; a macro with another argument stays for a later call.
  return ReplaceAllNoCase(html, macro.macro, result);
}

std::string BuildAlphabeticSitemap(const std::string& html, const SitemapRequest& request) {
  const NavigationProject project = OpenNavigationProject();
  const MacroArgument macro = FindMacro(html, "%ABSITEMAP(");
  if (!project || !macro.found) return html;
  const TWebIni& settings = *project.settings;
  // "&amp;" is read back last, so "&amp;lt;" ends as "&lt;" and is not decoded twice.
  const std::string argument = ReplaceAll(ReplaceAll(ReplaceAll(macro.text, "&lt;", "<"), "&gt;", ">"), "&amp;", "&");
  std::string letterBlock = GetField(argument, 1);
  if (letterBlock.empty()) letterBlock = TemplateBlock(settings, "ABSITEMAP_CAT");
  letterBlock = Styled(letterBlock, request.categoryStyle);
  const int columnCount = ColumnCount(GetField(argument, 2));
  std::string item = GetField(argument, 3);
  // An item block given in the macro wins over the template's and gets the same target and link
  // class.
  item = item.empty() ? ItemBlock(settings, "ABSITEMAP_ITEM", request)
                      : Styled(ApplyTarget(item, request.target), request.pageStyle < 0 ? -1 : request.pageStyle + 4);

  // Category lines go (each starts its menu); page lines lose their indent.
  std::vector<std::string> lines = SitemapLines(project.folder, request.language, request.allMenus, request.pageId);
  std::string category;
  // The lines are still unfiltered, since a hidden line may be the one that starts its menu;
  // without it the next page would be taken for the start and cleared. Trimming puts the name's
  // first character in front, where the sort and the letter groups look.
  for (std::string& line : lines) {
    const std::string lineCategory = GetField(line, 3);
    if (!SameTextAscii(lineCategory, category)) {
      category = lineCategory;
      line.clear();
    } else {
      line = Trim(line);
    }
  }
  // Cleared lines gather at the front, away from the end of the list, where the last entry closes
  // its column.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  std::erase_if(lines, [&](const std::string& line) {
    return (!request.withSubPages && IsSubPageLine(line)) || ParseBoolExpr(GetField(line, 7));
  });
  int counted = 0;
  char letter = 0;
  // Each letter heading is counted as an entry of its own, because it fills a place in a column
  // like a page does.
  for (const std::string& line : lines) {
    if (GetField(line, 1).empty()) continue;
    ++counted;
    if (AsciiLowerChar(line[0]) != letter) ++counted, letter = AsciiLowerChar(line[0]);
  }
  // Rounds down: "apple", "avocado" and "banana" count as 3 names and 2 headings, and 5 / 2 gives
  // 2 places per column. More columns than entries gives 0, which puts everything in one column.
  Columns columns(TemplateBlock(settings, "ABSITEMAP_COL"), counted / columnCount);
  letter = 0;
  bool anyLetter = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string name = GetField(lines[i], 1);
    if (name.empty()) continue;
    // Case is ignored, so "Apple" and "avocado" share one heading.
    if (!anyLetter || AsciiLowerChar(lines[i][0]) != letter) {
      anyLetter = true;
      letter = AsciiLowerChar(lines[i][0]);
      columns.Add(LetterHeading(letterBlock, name));
      // A heading is not the last entry, as the name that opened the group follows it.
      columns.Count(false);
    }
    columns.Add(SitemapItem(item, SitemapLink(GetField(lines[i], 2), request.pageFolder), name));
    columns.Count(i + 1 == lines.size());
  }
  const std::string result =
      XhtmlBreaks(ReplaceAllNoCase(TemplateBlock(settings, "ABSITEMAP_BODY"), "%BODY%", columns.Finish()), settings);
  return ReplaceAllNoCase(html, macro.macro, result);
}

std::string BuildColumnSitemap(const std::string& html, const SitemapRequest& request, int columnWidth,
                               std::string& style) {
  const NavigationProject project = OpenNavigationProject();
  if (!project) return html;
  const TWebIni& settings = *project.settings;
  // The longer start makes the style replace a class that begins with "rvts" and pass over other
  // class attributes of the block.
  const std::string columnBlock =
      Styled(TemplateBlock(settings, "COLUMNSITEMAP_COL"), request.categoryStyle, "class=\"rvts");
  const std::string item = ItemBlock(settings, "COLUMNSITEMAP_ITEM", request);
  // The style goes to the link's own class here, so a class on an element around it is kept.
  const std::string subItem = ItemBlock(settings, "COLUMNSITEMAP_SUBITEM", request, "<a class=\"");

  const std::vector<std::string> lines = VisibleLines(project.folder, request);
  // Starting from the first line's menu keeps that line from closing an empty column.
  std::string category = lines.empty() ? std::string() : GetField(lines.front(), 3);
  std::string column, columns;
  int columnCount = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool last = i + 1 == lines.size();
    const bool subPage = IsSubPageLine(line);
    if (subPage && !request.withSubPages) continue;
    const std::string entry =
        SitemapItem(subPage ? subItem : item, SitemapLink(GetField(line, 2), request.pageFolder), GetField(line, 1));
    if (last) column += entry;
    if (GetField(line, 3) != category || last) {
      columns += ReplaceAllNoCase(ReplaceAllNoCase(columnBlock, "%CAT%", LineHtml(category)), "%COLUMN%", column);
      column.clear();
      category = GetField(line, 3);
      ++columnCount;
    } else if (line.find("<id>") != std::string::npos) {
      // Within a menu, a line is listed here only if it holds an "<id>" mark.
      column += entry;
    }
  }
  columns += column;
  // Each column takes 10 more than its own width: 3 columns of 180 give a body of 3 * 190 = 570.
  ReplaceAllIn(style, "%BODY_WIDTH%", std::to_string(columnCount * (columnWidth + 10)));
  ReplaceAllIn(style, "%COLUMN_WIDTH%", std::to_string(columnWidth));
  const std::string result = ReplaceAll(TemplateBlock(settings, "COLUMNSITEMAP_BODY"), "%BODY%", columns);
  // Line breaks are adapted in the whole page here, not just in the sitemap.
  return XhtmlBreaks(ReplaceAllNoCase(html, "%COLUMNSITEMAP%", result), settings);
}

}  // namespace vlm
