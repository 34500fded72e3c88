// The site's shared text stylesheet: the template's text styles merged with
// its page CSS and the fixes the generated pages need, written to
// web/documents/ (textstyles_nf.css, and textstyles.css with time-stamped
// pictures) or, for templates used without frames, to the template's
// stylesnf.css.
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

class TWebIni;

class TProjectCss {
 public:
  explicit TProjectCss(TWebIni& settings) : settings_(settings) {}

  // Override, when not empty, stands for the template's textstyles.css.
  // Records the site's Google fonts in CSS_USEDGOOGLEFONTS (normal mode).
  void WriteSiteCss(const std::string& templateFolder, bool noFrames, const std::string& override = {});

  // WriteSiteCss, then the online editors' sheet: their base, link, style
  // class and heading rules from Sheet, written to the editor's
  // default.css and to web/documents/textstyles_in.css (with the project's
  // projectstyles.ini appended), and their style list to TINY4_STYLES.
  void WriteSiteCssForEditors(const std::string& templateFolder, const richdoc::StyleSheet& sheet);
  void BuildEditorStyles(const richdoc::StyleSheet& sheet);
  void WriteEditorCss();

  std::string SiteCss;
  std::string EditorCss;
  std::string EditorStyleList;  // the editors' style menu entries

 private:
  void ApplyTemplateFixes();
  void ApplyBackgroundTag();
  void WriteNormalMode();

  TWebIni& settings_;
};

}  // namespace vlm
