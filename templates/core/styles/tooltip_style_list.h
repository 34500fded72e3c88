// The tooltip styles as the Tooltip Styles dialog edits them: a working list
// of the project's styles (the two defaults "hhint" and "ihint" first), the
// three CSS sets of a style (box, title area, text area), the box's size as
// the dialog shows it, the preview page that lists every style as a working
// tooltip, the preset text, and the rewrite of hintstyles.ini.
#pragma once
#include <string>
#include <vector>

#include "properties/core/preview_frame/style_list_page.h"
#include "templates/core/tooltips/tooltip_styles.h"

namespace vlm {

// The dialog's pages: which CSS of a style they edit.
enum TooltipPage { kTooltipBody = 0, kTooltipTitle = 1, kTooltipText = 2 };
std::string& TooltipPageCss(FHintEntry& entry, int page);
const std::string& TooltipPageCss(const FHintEntry& entry, int page);

// The size fields of the OPTIONS group. The first "width:" counts, also the
// one inside "max-width:".
struct TooltipSize {
  std::string width;
  bool maxWidth = false;
  std::string height;
};
TooltipSize ReadTooltipSize(const std::string& css);
// "max-width:"/"width:" and "height:" declarations, "px" added to bare
// numbers; an empty or "auto" value writes nothing.
std::string TooltipSizeCss(const TooltipSize& size);

// The preview page's pieces: the editing block and the list, the CSS of
// every listed style and their start-up scripts, and the names listed (each
// followed by "|") for the add command's check.
struct TooltipListPage {
  std::string styles;
  std::string mainStyles;
  std::string scripts;
  std::string names;
};
// ImageExample: the picture the image tooltip's example shows.
TooltipListPage TooltipStylesListHtml(const std::vector<FHintEntry>& entries, bool editing, int current,
                                      const std::string& imageExample);
// The whole preview page: the dialog skeleton with the jQuery tags and the
// scripts in its first "<script></script>".
std::string TooltipPreviewPage(const TooltipListPage& list, const std::string& jqueryTags);

// A new style starts as a copy of the first default style.
void AddTooltipEntry(std::vector<FHintEntry>& entries, const std::string& name);
// A style's new name: the add command's cleaning and checks against the
// other styles' names, since the name is the style's section and CSS class.
props::NewStyleName CheckTooltipRename(const std::vector<FHintEntry>& entries, int index, const std::string& name);

// The preset text of a style, and a preset loaded over one (its top and
// bottom CSS are emptied).
std::string TooltipPresetText(const FHintEntry& entry);
void LoadTooltipPreset(FHintEntry& entry, const std::string& preset);

// Replaces the file by the list, one section per style in list order.
// Throws FileError; the old file is then intact.
void SaveTooltipStyles(const std::string& fileName, const std::vector<FHintEntry>& entries);

}  // namespace vlm
