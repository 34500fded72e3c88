/*
 * Reads a footer page and divides it in two stages. LoadFooterParts slices the file at its body
 * tag, and SplitFooterContent takes the content apart by cutting blocks out of one string in
 * place, so what is left at the end is the footer itself. The order of the cuts matters: the
 * category text goes in before the sections are looked for, and the test for an empty footer runs
 * while the page header block is still in the text.
 */
#include "generation/core/passes/footer_parts.h"

#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

constexpr std::string_view kCategoriesStart = "&lt;CATEGORY_FOOTERS&gt;";
constexpr std::string_view kCategoriesEnd = "&lt;/CATEGORY_FOOTERS&gt;";
constexpr std::string_view kSectionStart = "&lt;SECTION_";
constexpr std::string_view kHeaderStart = "&lt;PAGE_HEADER&gt;";
constexpr std::string_view kHeaderEnd = "&lt;/PAGE_HEADER&gt;";

// Cuts the first Start … End block (marks found in any case) out of Text and
// returns it; "" with Text unchanged when the block is not closed.
std::string CutBlock(std::string& text, std::string_view start, std::string_view end, size_t from = 0) {
  const size_t at = FindAsciiNoCase(text, start, from);
  if (at == std::string::npos) return {};
  // The search for the end mark begins behind the start mark, so an earlier stray end mark is
  // passed over.
  const size_t close = FindAsciiNoCase(text, end, at + start.size());
  if (close == std::string::npos) return {};
  std::string block = text.substr(at, close + end.size() - at);
  text.erase(at, block.size());
  return block;
}

// The block is cut before the category is tested, so the texts of other categories leave the
// footer even when the page has no category or its own is not listed.
void AppendCategoryText(std::string& footer, const std::string& category) {
  const std::string block = CutBlock(footer, kCategoriesStart, kCategoriesEnd);
  if (block.empty() || category.empty()) return;
  const std::string open = "&lt;" + category + "&gt;";
  if (FindAsciiNoCase(block, open) == std::string::npos) return;
  footer += ExtractBetween(block, open, "&lt;/" + category + "&gt;", {}, true);
}

std::vector<std::pair<std::string, std::string>> CutSections(std::string& footer) {
  std::vector<std::pair<std::string, std::string>> sections;
  // After a cut the following text moves up to the same position, so the search goes on from there
  // without advancing. Marks match in exact case here, unlike in CutBlock.
  for (size_t at = footer.find(kSectionStart); at != std::string::npos; at = footer.find(kSectionStart, at)) {
    const size_t nameEnd = footer.find("&gt;", at + kSectionStart.size());
    if (nameEnd == std::string::npos) break;
    // With the start mark at 0, which is 12 characters long, the name "top" runs from 12 to 15 and
    // the section's text begins at 19.
    const std::string name = footer.substr(at + kSectionStart.size(), nameEnd - at - kSectionStart.size());
    const std::string open = std::string(kSectionStart) + name + "&gt;";
    const std::string close = "&lt;/SECTION_" + name + "&gt;";
    const size_t end = footer.find(close, nameEnd);
    if (end == std::string::npos) {  // unclosed: it stays in the footer
      at = nameEnd;
      continue;
    }
    sections.emplace_back(name, footer.substr(at + open.size(), end - at - open.size()));
    footer.erase(at, end + close.size() - at);
  }
  return sections;
}

bool IsEmptyFooter(const std::string& footer) {
  const std::string_view trimmed = TrimView(footer);
  return trimmed == "<p>&nbsp;</p>" || trimmed == "<p class=\"rvps1\">&nbsp;</p>" ||
         trimmed == "<p class=\"rvps2\">&nbsp;</p>";
}

}  // namespace

FooterParts LoadFooterParts(const std::string& footerName, const std::string& projectFolder) {
  FooterParts parts;
  // The name becomes part of a path, so it is checked before the file is opened.
  if (!IsSingleEntryName(footerName)) return parts;
  const std::string text = LoadTextFile(projectFolder + "web/documents/" + footerName + ".html");
  size_t tagLength = 0;
  const size_t tag = FindBodyTag(text, tagLength);
  if (tag == std::string::npos) return parts;
  parts.bodyTag = GetBodyTag(text);
  parts.head = text.substr(0, tag);
  const size_t contentStart = tag + tagLength;
  const size_t end = FindAsciiNoCase(text, "</body>", contentStart);
  parts.content = text.substr(contentStart, end == std::string::npos ? std::string::npos : end - contentStart);
  return parts;
}

PageFooterContent SplitFooterContent(std::string content, const std::string& category, const std::string& pageLink) {
  PageFooterContent result;
  const std::string option = "option value=\"" + pageLink + "\">";
  ReplaceAllIn(content, option, "option selected=\"selected\" value=\"" + pageLink + "\">");
  AppendCategoryText(content, category);
  result.sections = CutSections(content);
  if (IsEmptyFooter(content)) content.clear();
  const std::string header = CutBlock(content, kHeaderStart, kHeaderEnd);
  // A block that is not empty holds both marks, so subtracting their lengths cannot wrap below
  // zero.
  if (!header.empty())
    result.header = header.substr(kHeaderStart.size(), header.size() - kHeaderStart.size() - kHeaderEnd.size());
  result.footer = std::move(content);
  return result;
}

}  // namespace vlm
