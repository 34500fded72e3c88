// A forms widget's layout on disk: the page document in the project's
// forms/<id>.rvf, and its HTML export in forms/<id>.html, which the build
// reads. The export runs as a page build's does, in the page's folder and
// charset, with the CSS buttons of the layout as a style block in its head.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

struct FormLayoutPage {
  std::string folder;  // below web/, ending in "/"; "rnd/" for a randomizer entry
  int charset = 0;
  int pageId = 0;
  int pageType = -1;
};

struct FormLayoutResult {
  bool ok = false;
  std::string html;     // as stored in forms/<id>.html
  std::string message;  // why it failed
};

// The layout's HTML as a build reads it. EscapedSettings are the widget's
// settings as its marker carries them.
FormLayoutResult ExportFormLayout(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                                  const std::string& escapedSettings, int widgetId);

// Writes both files of the widget; a failure names the file.
FormLayoutResult SaveFormLayout(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                                const std::string& escapedSettings, int widgetId);

// forms/<id>.rvf of the project.
std::string FormLayoutFile(const std::string& projectFolder, int widgetId);

}  // namespace vlm
