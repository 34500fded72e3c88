/*
 * Walks the sheet's list styles once and grows the page's HTML, CSS and name list in step. A
 * style's position in the sheet is its number everywhere: ListSample puts it into the class names,
 * and ListStyleCss gets the same number, so sample and rules belong together. Hidden styles add
 * nothing to the three strings but still use up their number. The editing block is kept apart
 * during the loop and put before the list at the end.
 */
#include "commands/core/lists/list_styles_preview.h"

#include "commands/core/lists/list_style_css.h"
#include "commands/core/lists/list_style_levels.h"
#include "properties/core/preview_frame/style_list_page.h"

namespace vlm {
namespace {

// Four nested lists in the style's classes; the large sample's first item is long.
std::string ListSample(int styleIndex, bool large) {
  const std::string n = std::to_string(styleIndex);
  // Style 6 at level 2 gives class="ul_6_2" and class="li_6_2"; the leading space lets both
  // strings follow a bare tag name.
  const auto classes = [&n](int level) {
    const std::string suffix = n + "_" + std::to_string(level);
    return std::make_pair(" class=\"ul_" + suffix + "\"", " class=\"li_" + suffix + "\"");
  };
  const std::string first = large ? "Level1 - a longer first item that runs over more than one line, so the "
                                    "indents of the following lines show as the site will show them"
                                  : "Level1";
  const auto [ul0, li0] = classes(0);
  const auto [ul1, li1] = classes(1);
  const auto [ul2, li2] = classes(2);
  const auto [ul3, li3] = classes(3);
  // Each inner list opens inside the still open item of the level above, so the indents add up;
  // the second Level1 item comes after the whole nest.
  return "<ol" + ul0 + "><li" + li0 + ">" + first + "<ol" + ul1 + "><li" + li1 + ">Level2<ol type=\"i\"" + ul2 +
         "><li" + li2 + ">Level3<ul" + ul3 + "><li" + li3 + ">Level4</li></ul></li></ol></li></ol></li><li" + li0 +
         ">Level1</li></ol>";
}

}  // namespace

ListStylesPreview BuildListStylesPreview(const richdoc::StyleSheet& sheet, int edited, const std::string& webFolder) {
  ListStylesPreview page;
  std::string editingBlock;
  std::string list = props::StyleSectionHtml(
                         {"inner_head", "TEMPLATE STYLES", "changes will persists when you change template", false}) +
                     "<br><br>";
  // The reset goes in ahead of the styles' rules; without it the browser's own list padding and
  // margins would mix with the indents being previewed.
  page.mainStyles = "ul,ol,li{padding:0;margin:0;}";
  const int count = static_cast<int>(sheet.listStyles.size());
  for (int index = 0; index < count; ++index) {
    const richdoc::ListStyle& style = sheet.listStyles[static_cast<size_t>(index)];
    if (!IsHiddenListStyle(style)) {
      const std::string name = ListStyleDisplayName(style, index);
      const bool current = index == edited;
      page.names += name + "|";
      // Stays empty when edited is -1 or names a hidden style.
      if (current) editingBlock = props::StyleEditingHtml(name, ListSample(index, true));
      list += props::StyleEntryHtml({.number = index,
                                     .name = name,
                                     .userStyle = index >= kTemplateListStyles,
                                     .editing = current,
                                     .nameInDelete = true,
                                     .exampleHtml = ListSample(index, false)});
      page.mainStyles += "\r\n" + ListStyleCss(style, index, webFolder);
    }
    // Stands outside the hidden test, so the custom heading follows index 4 even if that style is
    // hidden. A sheet of fewer than five styles gets no custom heading.
    if (index == kTemplateListStyles - 1)
      list += "<br><br>" +
              props::StyleSectionHtml(
                  {"inner_head_custom", "CUSTOM STYLES", "changes will persist when you change template", true}) +
              "<br><br>";
  }
  page.styles = editingBlock + list;
  return page;
}

}  // namespace vlm
