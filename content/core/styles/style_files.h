// Loading the site's style sheet from the template's and the project's style
// files, without a window: the template's text and paragraph styles, the
// project's heading, custom and list styles.
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

// The text-style ini of a project: template_user/styles.ini (first given the
// template's paragraph part when it has none), else the template's
// textstyles.ini, else the shared one. Folders end with "/".
std::string FindTextStylesIni(const std::string& programFolder, const std::string& templateFolder,
                              const std::string& projectFolder);

// Plain values the loader needs of the project; the caller reads them from
// the project's settings.
struct SiteStyleSources {
  std::string programFolder;
  std::string templateFolder;  // the project's template/
  std::string projectFolder;
  bool artTemplate = false;  // WEBTEMPLATE_ART
  bool utf8 = true;          // UNICODE2
  bool koreanFont = false;   // USEKOREANFONT
};

// What the loader found for the style combos.
struct SiteStyleNames {
  std::vector<std::string> textGroups;
  std::vector<std::string> paragraphs;
};

// The site's sheet: section RIDO2000 of the text-style ini (padded to 48 text
// styles), headings, heading paragraph styles, custom styles and lists.
// A template_user ini with more than 30 paragraph styles is saved back with
// 30. Throws FileError when a file exists but cannot be read or written.
richdoc::StyleSheet LoadSiteStyleSheet(const SiteStyleSources& sources, SiteStyleNames* names = nullptr);

// The program's shared sheet, refreshed when a project's template styles
// load. Tests may assign a fresh sheet.
richdoc::StyleSheet& siteStyleSheet();

}  // namespace vlm
