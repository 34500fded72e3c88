// The sitemap widget: one of page generation's navigation lists (vertical or
// horizontal site map, menu line, menu box, alphabetical index, the current
// menu's map, breadcrumb trail or footer column map) with the widget's
// options and link CSS.
#pragma once
#include <string>

#include "plugins/core/widgets/inline_frame_widget.h"

namespace vlm {

class Dataset;

struct SitemapWidgetOutput {
  std::string html;  // <div id="sitemap|bread|colsitemap"> around the list
  std::string css;   // empty for types without CSS
};

// The settings of a sitemap widget (the "<params>" entries).
struct SitemapSettings {
  int type = 0;     // 0 vertical … 8 footer columns
  int columns = 1;  // 1..15
  int columnWidth = 120;
  std::string target;
  bool submenus = true;
  bool allMenus = true;
  std::string pageStyle, menuStyle;  // CSS declarations of page and menu links
  int pageStyleId = 0, menuStyleId = 0;
  bool panelShown = false;
};
SitemapSettings ReadSitemapSettings(const std::string& marker);
// "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params>" + every entry + "</params>&%".
std::string SitemapTag(const SitemapSettings& settings);

// The widget's CSS for its type; Lookup finds the template's column map block.
std::string SitemapCss(const SitemapSettings& settings, const TemplateLookup& lookup);

// Page: the page table on the generated page's record (null: no page, so
// only the macro-free types give a list).
SitemapWidgetOutput GenerateSitemapPlugin(const std::string& marker, Dataset* page, const TemplateLookup& lookup);

}  // namespace vlm
