/*
 * Turns a sitemap marker into a navigation list with its CSS. The marker's entries become a
 * SitemapSettings, whose type selects a navigation macro; that macro text is then replaced in one
 * html string by the builder responsible for it. The page record supplies the id, language, menu
 * and folder the builders ask for. ReadSitemapSettings and SitemapTag are a pair and have to agree
 * on entry names and on how the columns are stored.
 */
#include "plugins/core/widgets/sitemap_widget.h"

#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/navigation/navigation_builders.h"
#include "platform/dataset/dataset.h"
#include "plugins/core/settings/tagged_settings.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Without declarations there is no rule at all, so an unset style does not leave an empty block in
// the CSS.
std::string Rule(const std::string& selector, const std::string& declarations) {
  return declarations.empty() ? std::string() : selector + "{" + declarations + "}";
}

// The navigation macro of a type and the id of the div around its list.
std::string MacroOf(const SitemapSettings& s, std::string& outputId) {
  // Types 7 and 8 replace this id. The "#sitemap" selectors in SitemapCss depend on it for the
  // other types.
  outputId = "sitemap";
  const std::string columns = std::to_string(s.columns);
  switch (s.type) {
    case 0: return "%SITEMAP(VERTICAL|" + columns + ")%";
    case 1: return "%SITEMAP(HORIZONTAL)%";
    case 2: return "%SITEMAP(CATEGORYLINE)%";
    case 3: return "%MENU-COMBOBOX%";
    case 4: return "%ABSITEMAP(|" + columns + ")%";
    case 5: return "%CATEGORY-SITEMAP%";
    case 6: return "%CATEGORY-SITEMAP-HOR%";
    case 7: outputId = "bread"; return "%BREAD-CRUMB%";
    case 8: outputId = "colsitemap"; return "%COLUMNSITEMAP%";
    // An unknown type has no macro, so no builder applies and the widget is an empty div.
    default: return {};
  }
}

// Stays at zeros and empty strings when there is no page, apart from the project folder.
struct PageValues {
  int type = 0, id = 0;
  std::string language, menu, folder, projectFolder;
};

PageValues ReadPage(Dataset* page) {
  PageValues values;
  // Read before the page check because the project folder does not depend on a record.
  if (const TWebIni* settings = WebIni()) values.projectFolder = settings->ProjectFolder();
  if (!page) return values;
  values.type = FieldIntOrZero(*page, "W_PAGETYPE");
  values.id = FieldIntOrZero(*page, "W_ID");
  values.language = FieldTextOrEmpty(*page, "W_LANGUAGE");
  // A footer page takes the language the settings name for its id; the record's own language stays
  // only if that name is empty or there are no settings.
  if (values.type == page_type::kFooter)
    if (const TWebIni* settings = WebIni())
      if (std::string footer = WideToUtf8(settings->GetFooterLanguageName(std::to_string(values.id))); !footer.empty())
        values.language = footer;
  values.menu = FieldTextOrEmpty(*page, "W_CATEGORY");
  values.folder = GetPageFolder(*page, false);
  return values;
}

// Replaces the menu box macros, the plain one at level 1 and then the form with a level.
void ExpandMenuBoxes(const SitemapSettings& s, const PageValues& page, std::string& html) {
  const auto box = [&](int level) {
    return BuildMenuComboBox(s.allMenus, s.submenus, page.id, page.type, level, page.projectFolder, page.folder,
                             page.language);
  };
  if (Contains(html, "%MENU-COMBOBOX%")) html = ReplaceUntilGone(html, "%MENU-COMBOBOX%", box(1));
  if (!Contains(html, "%MENU-COMBOBOX(")) return;
  // The markers are included, so this is the complete macro, for example "%MENU-COMBOBOX(2)%", and
  // can be used as the search text below. The level is then cut out of it, with 1 if it is not a
  // number.
  const std::string macro = ExtractBetweenWithMarkersCS(html, "%MENU-COMBOBOX(", ")%", true);
  if (macro.empty()) return;
  html = ReplaceUntilGone(html, macro, box(ParseInt(ExtractBetweenCS(macro, "%MENU-COMBOBOX(", ")%"), 1)));
}

}  // namespace

SitemapSettings ReadSitemapSettings(const std::string& marker) {
  // The marker is decoded first, as the "<params>" tags may themselves be encoded.
  const std::string params = ExtractBetween(UrlDecode(marker), "<params>", "</params>");
  SitemapSettings s;
  s.type = ParseInt(ReadTagValue(params, "smap_type", "0"), 0);
  // The tag stores the columns counted from 0: "2" means three columns, and a missing entry means
  // one. SitemapTag subtracts the 1 again.
  s.columns = ParseInt(ReadTagValue(params, "smap_columns", "0"), 0) + 1;
  s.columnWidth = ParseInt(ReadTagValue(params, "smap_column_width", "120"), 120);
  s.target = ReadTagValue(params, "smap_target");
  s.submenus = ParseBoolExpr(ReadTagValue(params, "submenu_on", "true"));
  s.allMenus = ParseBoolExpr(ReadTagValue(params, "menu_on", "true"));
  s.pageStyle = ReadTagValue(params, "smap_pagestyle");
  s.menuStyle = ReadTagValue(params, "smap_catstyle");
  s.menuStyleId = ParseInt(ReadTagValue(params, "smap_catstyleid", "0"), 0);
  s.pageStyleId = ParseInt(ReadTagValue(params, "smap_pagestyleid", "0"), 0);
  s.panelShown = ParseBoolExpr(ReadTagValue(params, "pc_on"));
  return s;
}

std::string SitemapTag(const SitemapSettings& s) {
  return "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params>" + MakeTagValue(std::to_string(s.type), "smap_type") +
         MakeTagValue(std::to_string(s.columns - 1), "smap_columns") +
         MakeTagValue(std::to_string(s.columnWidth), "smap_column_width") + MakeTagValue(s.target, "smap_target") +
         MakeTagValue(BoolToText(s.submenus), "submenu_on") + MakeTagValue(BoolToText(s.allMenus), "menu_on") +
         MakeTagValue(s.pageStyle, "smap_pagestyle") + MakeTagValue(s.menuStyle, "smap_catstyle") +
         MakeTagValue(BoolToText(s.panelShown), "pc_on") +
         MakeTagValue(std::to_string(s.menuStyleId), "smap_catstyleid") +
         MakeTagValue(std::to_string(s.pageStyleId), "smap_pagestyleid") + "</params>&%";
}

// Which style goes to links and which to spans depends on the list type. Types 3 and 7 have no CSS
// of their own.
std::string SitemapCss(const SitemapSettings& s, const TemplateLookup& lookup) {
  switch (s.type) {
    case 0:
    case 1:
    case 2:
    case 4: {  // pages in links, menus in spans
      std::string css = "#sitemap{display:inline;}\r\n";
      if (const std::string rule = Rule("#sitemap a", s.pageStyle); !rule.empty()) css += rule + "\r\n";
      css += Rule("#sitemap span", s.menuStyle);
      // Only the vertical map with three or more columns gets this space between its cells.
      if (s.type == 0 && s.columns > 2) css += "#sitemap td{padding-right:10px;}";
      return css;
    }
    case 5:
    case 6: {  // menus in links, pages in spans
      std::string css = "#sitemap{display:inline;}\r\n" + Rule("#sitemap a", s.menuStyle);
      if (const std::string rule = Rule("#sitemap span", s.pageStyle); !rule.empty()) css += rule + "\r\n";
      return css;
    }
    case 8: {
      // The column map's rules come from a settings section with one placeholder for each style.
      // The styles are put in as bare declarations, so the section has to provide the selectors
      // around them.
      std::string css =
          GetSiteIniSection(lookup.templateFolder, lookup.programFolder, "COLUMNSITEMAP_CSS", lookup.projectFolder);
      return ReplaceFirst(ReplaceFirst(css, "%COLUMN_CSS%", s.menuStyle), "%LINE_CSS%", s.pageStyle);
    }
    default: return {};
  }
}

SitemapWidgetOutput GenerateSitemapPlugin(const std::string& marker, Dataset* page, const TemplateLookup& lookup) {
  const SitemapSettings s = ReadSitemapSettings(marker);
  SitemapWidgetOutput out;
  // Has to come before the lists are built, because BuildColumnSitemap takes this CSS as an
  // argument.
  out.css = SitemapCss(s, lookup);
  std::string outputId;
  std::string html = MacroOf(s, outputId);
  const PageValues values = ReadPage(page);

  SitemapRequest request;
  request.allMenus = s.allMenus;
  request.withSubPages = s.submenus;
  request.target = s.target;
  request.pageId = values.id;
  request.categoryStyle = s.menuStyleId;
  request.pageStyle = s.pageStyleId;
  request.language = values.language;
  request.pageFolder = values.folder;
  if (Contains(html, "%BREAD-CRUMB%"))
    html = BuildBreadcrumb(html, s.menuStyleId, s.pageStyleId, s.target);
  else if (Contains(html, "%CATEGORY-SITEMAP"))
    html = BuildCategorySitemap(s.allMenus, html, values.language, values.menu, s.menuStyleId, values.id, s.target);
  // The percent sign directly before the name keeps this from matching the category, alphabetical
  // and column macros. From here on the tests are independent and look at the text as the previous
  // step left it.
  if (Contains(html, "%SITEMAP(")) html = BuildSitemap(html, request);
  if (Contains(html, "%ABSITEMAP")) html = BuildAlphabeticSitemap(html, request);
  if (Contains(html, "%COLUMNSITEMAP%")) html = BuildColumnSitemap(html, request, s.columnWidth, out.css);
  // Menu boxes need a language. Without a page there is none, and a type 3 widget keeps its macro
  // text.
  if (!values.language.empty()) ExpandMenuBoxes(s, values, html);
  out.html = "<div id=\"" + outputId + "\">" + html + "</div>";
  return out;
}

}  // namespace vlm
