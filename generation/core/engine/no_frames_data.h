// One page frame: the texts of a template page that pages are composed into.
#pragma once
#include <string>

namespace vlm {

struct TNoFramesData {
  std::string body;               // between the frame's body tag and "</body>", with its placeholders
  std::string bodyTag;            // the frame's opening body tag
  std::string headScripts;        // head scripts, appended to by every split into this frame
  std::string scratchBodyTag;     // body tag of the file split last into this frame
  std::string mainMenuContainer;  // main menu inside MAINMENU_CONTAINER (TEMPLATEZERO templates)
  std::string subMenuContainer;   // sub-menu inside SUBMENU_CONTAINER
};

inline void ClearFrame(TNoFramesData& frame) { frame = TNoFramesData{}; }

}  // namespace vlm
