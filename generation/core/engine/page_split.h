// Splitting a page or frame into its head scripts, body tag and body.
#pragma once
#include <string>

namespace vlm {

struct SplitPage {
  std::string body;
  std::string bodyTag;
};

// Head scripts are appended to HeadScripts (never replaced): the menu script
// block when the page has one, else the text between the script markers,
// else with wholeHead the whole head, else the head's script elements.
SplitPage SplitPageHtml(const std::string& html, bool wholeHead, std::string& headScripts);
// SplitPageHtml of a file's text (a missing file reads as empty).
SplitPage SplitPageFile(const std::string& fileName, std::string& headScripts);
// The whole head of a frame file, less its charset meta tag, its template
// style sheet links and its old IE style sheet block.
SplitPage SplitFramePageFile(const std::string& fileName, std::string& headScripts);

}  // namespace vlm
