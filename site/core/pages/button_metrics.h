// The geometry of the template's page buttons, read from the project's
// template/styles.css, which the button factory draws buttons from.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// What the style sheet says about the buttons.
struct ButtonCss {
  int leftCapWidth = 12;
  int rightCapWidth = 12;
  std::string rule;  // the declarations of the button's CSS rule
  bool setsTextHeight = false;
  int textHeight = 0;   // becomes BTN_NOBGIMAGE_H when setsTextHeight
  int sideMargin = -1;  // horizontal padding of the button text; -1 leaves it
};

// The button settings of a style sheet (CR LF or LF lines). prefix is the
// art-template class prefix; buttonHtml is BTN_HTML.
ButtonCss ReadButtonCss(const std::string& stylesCss, bool artTemplate, bool artV4, const std::string& prefix,
                        const std::string& buttonHtml);

// Reads the project's styles.css into the program-wide button metrics, cuts
// the button pictures (the project's template/images/button.png, else the
// shared one), copies btn_00.png into images/ when missing and updates
// BTN_NOBGIMAGE_H in the settings.
void LoadTemplateButtonMetrics(const std::string& projectFolder, TWebIni& settings);

}  // namespace vlm
