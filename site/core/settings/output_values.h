// Program-wide values that the open project's settings set at load and the
// page export reads: one struct behind one accessor.
#pragma once
#include <string>

namespace vlm {

struct ProjectOutputValues {
  std::string tagEnd = ">";          // " />" for XHTML
  std::string htmlOutput = "HTML5";  // HTML_OUTPUT
  std::string html5ParagraphTag = "div";
  bool printCss = true;     // SMART_PRINT
  bool html5Shiv = true;    // IE8_SUPPORT
  bool textSizeEm = false;  // TEXTSIZE_EM
  int textSizeEmBase = 13;  // TEXTSIZE_EM_BASE
  bool unicode = true;      // UNICODE2: 8-bit page text is UTF-8
  std::string templateClassPrefix = "art-";
};

// Tests may assign a fresh ProjectOutputValues{} to start clean.
ProjectOutputValues& projectOutputValues();

}  // namespace vlm
