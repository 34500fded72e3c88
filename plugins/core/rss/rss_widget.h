// The RSS widget in a built page: a call of the site's feed reader with the
// widget's settings, as a script tag (HTML pages) or an inline PHP block (PHP
// pages), and the CSS of the widget's boxes. RssPhpToScript turns the PHP form
// back into the script form for the browse-mode preview.
#pragma once
#include <string>

namespace vlm {

struct RssPlace {
  std::string pageFile;      // the page's file name
  std::string folder;        // the page's folder below web/, "" in the site root
  std::string charsetName;   // "UTF-8" in UTF-8 projects, else the page charset's HTML name
  std::string languageCode;  // the interface language code of the page's language
  int ordinal = 1;           // the RSS widgets of the page so far, from 1
  bool noPhp = false;        // the script form whatever the page
  std::string onlineReader;  // the online reader's address; "" when there is none
};

struct RssOutput {
  std::string html, css;
};

RssOutput GenerateRssPlugin(const std::string& params, const RssPlace& place);

std::string RssPhpToScript(const std::string& html);

// The feed address of a widget's settings, decoded.
std::string RssFeedAddress(const std::string& params);

}  // namespace vlm
