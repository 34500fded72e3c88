// The files a Flash player's playlist names (its skin, then every track's
// media file and picture), so the site's folder moves and clean-ups take
// them along with the page.
#pragma once
#include <string>
#include <string_view>

#include "site/core/optimizer/optimizer_ports.h"

namespace vlm {

// "skin|a.mp3|a.jpg|…|": the skin of `target="Main.Player" com="…"` (when
// there is one), then
// the "<path>" and "<image>" values of each "<track>" inside "<playlist>"
// (or, in the older form without "</track>", the path="…" and image="…"
// attributes) that hold a ".". Values are read back from their XML escapes.
std::string PlaylistFilesOf(std::string_view playlist);

class PlaylistFileReader final : public PlaylistReader {
 public:
  // "" when the file is missing or cannot be read.
  std::string CollectPlaylistFiles(const std::string& playlistFile) override;
};

}  // namespace vlm
