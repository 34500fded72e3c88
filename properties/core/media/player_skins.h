// The skins of the audio/video player: the program folder's
// plugins/advplayer/skins.ini holds a block "<name>…</name>" per skin whose
// "|"-separated fields are the player's width and height, cover support,
// the cover's width and height, video support, … and the skin's script.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

// The skin's block, trimmed; "" when skins.ini has none.
std::string PlayerSkinData(std::string_view skinsIni, std::string_view skin);

struct PlayerSkinSize {
  int width = 800, height = 400;
  bool cover = false;
  int coverWidth = 0, coverHeight = 0;
  bool video = false;
};
PlayerSkinSize ReadPlayerSkinSize(std::string_view skinData);

// A skin of the HTML5 list player, which plays mp3 and mp4 audio only.
bool IsHtml5PlayerSkin(std::string_view skin);

// The skin files of plugins/advplayer/skins/ ("*.swf", "*.css") that have a
// block in skins.ini, sorted; files without one are left out (and left
// alone: they may be the user's). Then the outside players' skins: with a
// webtemplates/___shared/jwplayer6/ folder "jwplayer6_" and "jwplayer6_" +
// each subfolder holding an "*.xml" (or, without such a subfolder, each
// "*.xml" name without extension), else with a jwplayer/ folder "jwplayer_"
// and "jwplayer_" + each subfolder holding an "*.xml".
std::vector<std::string> ListPlayerSkins(const std::string& programFolder);

}  // namespace vlm::props
