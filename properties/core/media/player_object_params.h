// A player object's switches as its movie parameters keep them: the list
// repeats unless "&repeat=0" says otherwise, it starts by itself with
// "autoplay=1"; and where the list sits beside the player.
#pragma once
#include <string>
#include <vector>

namespace vlm::props {

// Params: the player's parameters, decoded.
bool PlayerRepeats(const std::string& params);
bool PlayerAutoplays(const std::string& params);
// Params without any "&repeat=0" or "&repeat=1"; "&repeat=0" appended when off.
std::string WithPlayerRepeat(const std::string& params, bool on);

// The number N of the tag's "apdb_N.xml", the player's list; 0 when it names none.
int PlayerListNumber(const std::string& tag);

// The places the list can take: the newer outside player ("jwplayer6_" skins)
// knows only three.
std::vector<std::string> PlaylistPositions(const std::string& skin);

}  // namespace vlm::props
