// The template's styles in the page editor: the template put in place in the
// project when its text styles are missing, the site's sheet with the
// project's heading, custom and list styles, and what the tool bar's combos
// and the bullet and list menus list.
#pragma once
#include <string>
#include <vector>

#include "document/core/style_sheet.h"

namespace vlm {
class TWebIni;
}

namespace vlm::editor {

// What the template store does for the editor; it installs its own. Until
// then no template is downloaded and a library template is copied as it is.
class TemplateStyleServices {
 public:
  virtual ~TemplateStyleServices() = default;
  // Makes sure the style folder of a template exists in the program's
  // webtemplates folder; false when it cannot.
  virtual bool EnsureTemplateDownloaded(const std::string& templateName, const std::string& style);
  // The project's template folder becomes a copy of the library template,
  // keeping its own "ca.css".
  virtual void ReplaceTemplateFolder(const std::string& projectFolder, const std::string& libraryFolder,
                                     const std::string& templateFolder);
};
TemplateStyleServices& templateStyleServices();

// One entry of the bullets menu: a picture of the template's strip or of
// the program's, in a submenu ("" for the menu itself).
struct BulletMenuEntry {
  std::string submenu;
  std::string caption;
  int picture = 0;  // index in the bullet picture list
};
// The template's pictures come first as "template bullet N"; the program's
// strip opens "arrows", at its 26th picture "square", at its 44th "other".
std::vector<BulletMenuEntry> BulletMenuEntries(int templatePictures, int programPictures);

// An entry of a list menu after its six fixed ones: a user list style.
struct ListMenuEntry {
  std::string caption;
  int listStyle = 0;
};
// The list styles from 5 on that are not hidden.
std::vector<ListMenuEntry> ListMenuEntries(const richdoc::StyleSheet& sheet);

// The value of the first line holding Name (any case): from the second
// character after Name up to the first ";"; "" without such a line or ";".
std::string FindCssLineValue(const std::vector<std::string>& lines, const std::string& name);

// What loading the template's styles gives the editor and its tool bar.
struct TemplateStyles {
  richdoc::StyleSheet sheet;
  std::vector<std::string> textStyleEntries;
  std::vector<std::string> paragraphEntries;
};

// Puts the template in place when the project's copy has no "textstyles.ini"
// (unpacking a library "template.zip" once, else asking the template store),
// taking its background and DOCTYPE into the settings; drops the template's
// "fonts/" folder; loads the site's sheet. Throws FileError when a style file
// exists but cannot be read or written.
TemplateStyles LoadTemplateStyles(TWebIni& settings, const std::string& programFolder);

}  // namespace vlm::editor
