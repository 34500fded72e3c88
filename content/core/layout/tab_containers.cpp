/*
 * Rewrites and measures the marked CSS sections of tab containers. MergeTabCssSections works on
 * the text as given, while the two size functions decode it first and add the page section's
 * borders to the caller's measures.
 */
#include "content/core/layout/tab_containers.h"

#include "content/core/params/object_params.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

constexpr std::string_view kPage = "<c_page>";
constexpr std::string_view kContent = "<c_cont>";
constexpr std::string_view kOldContent = "<c>";
constexpr std::string_view kEnd = "<end>";

std::string Section(std::string_view text, std::string_view marker) { return ExtractBetween(text, marker, kEnd); }

// Width in pixels of one border declaration ("border-top:3px solid …;").
int BorderWidthOf(std::string_view section, std::string_view property) {
  // For border-top:3px solid red; this leaves 3px solid red, and the part before px gives 3. A
  // missing declaration counts as 0.
  const std::string declaration = ExtractBetween(section, property, ";");
  return StrToIntNone(Trim(ExtractBetween(declaration, "", "px")), 0);
}

struct SideBorders {
  int first = 0, second = 0;
};

// A "border:" declaration sets both sides; otherwise each side its own.
SideBorders PageBorders(std::string_view pageSection, std::string_view firstSide, std::string_view secondSide) {
  if (pageSection.find("border:") != std::string_view::npos) {
    int all = BorderWidthOf(pageSection, "border:");
    return {all, all};
  }
  return {BorderWidthOf(pageSection, firstSide), BorderWidthOf(pageSection, secondSide)};
}

}  // namespace

std::string MergeTabCssSections(std::string_view text, bool moveToPage) {
  if (!moveToPage) return ReplaceAll(text, kOldContent, kContent);
  // Both sections are read before anything is replaced. Content A and page B end as an empty
  // content section and a page section AB; B stays last, so its declarations win over equal ones
  // in A.
  const std::string page = Section(text, kPage);
  const std::string content = Section(text, kOldContent);
  const std::string kEndText(kEnd);
  std::string result =
      ReplaceAll(text, std::string(kOldContent) + content + kEndText, std::string(kContent) + kEndText);
  if (result.find(kPage) == std::string::npos)
    return ReplaceFirst(result, kEnd, kEndText + std::string(kPage) + content + kEndText);
  return ReplaceAll(result, std::string(kPage) + page + kEndText, std::string(kPage) + content + page + kEndText);
}

// A tabheight of 30 with extra 200 and a 1px border all round gives 232; the height argument is
// then unused.
int GetTabContainerHeight(std::string_view text, int height, int extra) {
  const std::string decoded = UrlDecode(text);
  const std::string page = Section(decoded, kPage);
  const SideBorders borders = PageBorders(page, "border-top:", "border-bottom:");
  int strip = height;
  const std::string tabHeight = ParamValue(decoded, "tabheight");
  if (!tabHeight.empty())
    strip = StrToIntNone(tabHeight, 0);
  else if (page.find(";top:") != std::string::npos)
    strip = StrToIntNone(Trim(ExtractBetween(page, ";top:", "px;", std::to_string(height))), 0);
  return strip + extra + borders.first + borders.second;
}

int GetTabContainerWidth(std::string_view text, int width) {
  const std::string page = Section(UrlDecode(text), kPage);
  const SideBorders borders = PageBorders(page, "border-left:", "border-right:");
  return width + borders.first + borders.second;
}

}  // namespace vlm
