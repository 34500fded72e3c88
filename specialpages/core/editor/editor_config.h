// The online HTML editor's start-up script of the site's administration and
// editable pages, and the form themes of the form builder's theme sheets.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

class TWEbHtmlEditor {
 public:
  // The site.ini block "EDITOR-JS-" + EDITOR_TYPE (the project's own
  // site.ini first, then the template's, then the shared one), trimmed; for
  // TinyMCE 4 with its skin and style list filled in.
  static std::string GetEditorScript(const TWebIni& settings, const std::string& programFolder,
                                     const std::string& projectFolder);
};

// The themes listed in the first comment of the theme sheets: as HTML
// options, or as lower-case names after an empty first entry (no theme).
std::string ListFormThemes(const std::string& programFolder, bool asOptions);
// The CSS of one theme ("default": the unnamed one); the program's sheet
// first, then the user's; "" when neither has it.
std::string GetFormTheme(const std::string& programFolder, const std::string& name);

}  // namespace vlm
