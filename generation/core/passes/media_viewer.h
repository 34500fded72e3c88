// The media viewer's player ("src=zivuziriv" in a page) copied into the
// generated site beside the pages that show it.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// Copies the program's plugins/zivuziriv/zivuziriv.swf into the project's
// web/ + PageFolder (web/rnd/ for a randomizer entry, whose folder holds
// "/randomizer/") unless a copy of the same size is there, and keeps its size
// in ZIVUZIRIVSIZE. A missing player copies nothing.
void InstallMediaViewerPlayer(const std::string& pageFolder, const std::string& projectFolder, TWebIni& settings);

}  // namespace vlm
