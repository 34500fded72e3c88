// Tab containers: horizontal tabs (titles in the first row, contents in the
// second) and vertical tabs (contents in the first column, titles in the
// second), switched on the page by the site's tab plugin.
#pragma once
#include <string>

#include "content/core/containers/container_start.h"

namespace vlm {

void WriteTabsHtml(const richdoc::Item& item, const richdoc::Table& table, const ContainerStart& start,
                   ExportContext& context, std::string& out);

void WriteVerticalTabsHtml(const richdoc::Item& item, const richdoc::Table& table, const ContainerStart& start,
                           ExportContext& context, std::string& out);

// Parameter texts of the older form (a "<c>" section) in the current one.
std::string CurrentTabParams(const std::string& params);

// "&dur=", "&tab_dur=", "&stop_on=" and "ani_on=" as the tab plugin's
// options "slideInt:…,transDur:…,updAct:"…",autoplay:…", escaped for the
// single-quoted script text they stand in.
std::string TabAnimationOptions(const std::string& params);

}  // namespace vlm
