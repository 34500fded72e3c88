// Program-wide values that opening a project sets and page generation and the
// editors read: one struct behind one accessor. (The UTF-8 flag and the
// template class prefix live with the settings' output values.)
#pragma once
#include <string>

namespace vlm {

// The template's page-button geometry that the button factory draws from.
struct ButtonMetrics {
  int leftCapWidth = 12;
  int rightCapWidth = 12;
  int height = 0;      // height of the button body picture
  int sideMargin = 0;  // horizontal padding of the button text
  std::string fontName;
  int fontSize = 9;
  std::string fontColor;  // hex digits as the rule writes them, lower-cased
  bool bold = false;
  bool italic = false;
};

struct ProjectValues {
  std::string projectFolder;    // ends with "/"
  std::string extImagesFolder;  // web/extimages/
  std::string imagesFolder;     // images/
  std::string alignLeft = "<div align=\"left\">";
  std::string alignRight = "<div align=\"right\">";
  std::string alignCenter = "<div align=\"center\">";
  std::string doctype;
  bool artTemplate = false;  // WEBTEMPLATE_ART
  bool limitStyles = false;  // LIMITSTYLES 2
  std::string buttonHtml;    // BTN_HTML
  ButtonMetrics button;
  // The missing-files list of "missing.txt"; other parts append to it.
  std::string missingFiles = "\r\n";
  // CSS selector lists of the site-name, headline, logo-text and slogan styles.
  std::string siteNameSelectors, siteNameLinkSelectors, headlineSelectors, logoTextSelectors, logoTextHeadSelectors,
      sloganSelectors;
};

// Tests may assign a fresh ProjectValues{} to start clean.
ProjectValues& projectValues();

// The HTML flavour from HTML_OUTPUT and DOCTYPE: HTML5 openers with classes
// and "<!doctype html>", else align attributes and the DOCTYPE setting.
void SetHtmlFlavour(ProjectValues& values, const std::string& htmlOutput, const std::string& doctype);
// The six selector lists for the art-template class prefix.
void SetStyleSelectors(ProjectValues& values, const std::string& prefix);

}  // namespace vlm
