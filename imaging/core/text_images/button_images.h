// Button and topic pictures of a template, made from its text image blocks.
#pragma once
#include <string>

namespace vlm {

struct ButtonImageRequest {
  std::string text{};            // UTF-8
  std::string templateFolder{};  // ending with "/": its "site.ini" and "images/"
  std::string outputBase{};      // the output path without extension
  std::string blockName{};       // "BUTTONIMAGE", a "FIELDBUTTON#" block, a "TOPICITEM" block, or another
  std::string userFolder{};
  int charset = 0;
  int width = 0, height = 0;  // above 0: IMAGEWIDTH, IMAGEHEIGHT
  std::string ext{};          // empty: from the block's background (".png" or ".gif")
};

// Renders a template button (and its second state when the block asks for
// one) and returns the extension used.
std::string MakeTemplateButtonImage(const ButtonImageRequest& request);

// OutputBase + Ext, and with DUALSTATEBUTTONS the second state beside it
// ("button.gif" and "button_dual.gif"). PngMode for an extension other than
// ".gif" and ".jpg" when the settings mention ".png".
void MakeDualStateButtonImage(const std::string& text, const std::string& settings, const std::string& outputBase,
                              const std::string& ext, const std::string& siteIniFile, const std::string& userFolder,
                              int charset);

// OutputBase + ".gif" from the named block of the template's "site.ini" (or
// the shared one) on the shared "topicitem.gif"; nothing when that is missing.
void MakeTopicItemImage(const std::string& text, const std::string& templateFolder, const std::string& outputBase,
                        const std::string& blockName, int charset);

}  // namespace vlm
