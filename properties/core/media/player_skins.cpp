/*
 * Looks up one skin's block in the text of skins.ini, reads the size fields at its front, and
 * builds the list of skins found under the program folder. That list has two parts: skin files for
 * which PlayerSkinData finds a block, then the skins of one outside player under its prefix. A
 * folder that cannot be opened adds no names, and a skins.ini that fails to load counts as empty,
 * so the outside player's skins can still be listed.
 */
#include "properties/core/media/player_skins.h"

#include <algorithm>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm::props {
namespace {

// Looks only at the folder's direct entries, and "SKIN.XML" counts too. A folder that cannot be
// opened iterates as empty and gives false.
bool PlayerFolderHoldsXml(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && LowerAscii(entry.path().extension().string()) == ".xml") return true;
  return false;
}

// The sorted names of folder's entries that pass the test.
template <class Test>
std::vector<std::string> PlayerFolderNames(const std::string& folder, Test test) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (test(entry)) names.push_back(entry.path().filename().string());
  // The directory iterator promises no order. This one compares bytes, so capitals come before
  // small letters.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string PlayerSkinData(std::string_view skinsIni, std::string_view skin) {
  // An empty name would otherwise search for the tags "<>" and "</>".
  if (skin.empty()) return {};
  return ExtractBetweenTrimmed(skinsIni, "<" + std::string(skin) + ">", "</" + std::string(skin) + ">", {}, true);
}

// Fields count from 1, so "640|360" gives width 640 and height 360. Width and height pass the
// struct's own 800 and 400 as fallbacks, the cover's sizes pass 0.
PlayerSkinSize ReadPlayerSkinSize(std::string_view skinData) {
  PlayerSkinSize size;
  size.width = ParseInt(GetFieldBy(skinData, 1, '|'), size.width);
  size.height = ParseInt(GetFieldBy(skinData, 2, '|'), size.height);
  size.cover = ParseBoolExpr(GetFieldBy(skinData, 3, '|'));
  size.coverWidth = ParseInt(GetFieldBy(skinData, 4, '|'), 0);
  size.coverHeight = ParseInt(GetFieldBy(skinData, 5, '|'), 0);
  size.video = ParseBoolExpr(GetFieldBy(skinData, 6, '|'));
  return size;
}

bool IsHtml5PlayerSkin(std::string_view skin) { return skin.starts_with("html5_"); }

std::vector<std::string> ListPlayerSkins(const std::string& programFolder) {
  const std::string player = programFolder + "plugins/advplayer/";
  std::string skinsIni;
  if (IsFile(player + "skins.ini")) {
    try {
      skinsIni = LoadTextFile(player + "skins.ini");
    } catch (const std::exception&) {
    }
  }
  // The block is looked up by the whole file name, so "blue.css" needs "<blue.css>". Only the
  // extension test ignores case.
  std::vector<std::string> skins = PlayerFolderNames(player + "skins", [&](const auto& entry) {
    std::error_code error;
    const std::string ext = LowerAscii(entry.path().extension().string());
    return entry.is_regular_file(error) && (ext == ".swf" || ext == ".css") &&
           !PlayerSkinData(skinsIni, entry.path().filename().string()).empty();
  });
  const std::string shared = programFolder + "webtemplates/___shared/";
  const auto xmlFolders = [](const auto& entry) {
    std::error_code error;
    return entry.is_directory(error) && PlayerFolderHoldsXml(entry.path());
  };
  for (const char* kind : {"jwplayer6", "jwplayer"}) {
    const std::string folder = shared + kind + "/";
    if (!IsFolder(folder)) continue;
    const std::string prefix = std::string(kind) + "_";
    // The bare prefix is an item of its own, added even when no named skin follows.
    skins.push_back(prefix);
    std::vector<std::string> named = PlayerFolderNames(folder, xmlFolders);
    // Loose files count only when no subfolder qualified. "five.xml" loses its last four
    // characters and becomes "jwplayer6_five".
    if (named.empty() && std::string_view(kind) == "jwplayer6")
      for (const std::string& file : PlayerFolderNames(folder, [](const auto& entry) {
             std::error_code error;
             return entry.is_regular_file(error) && LowerAscii(entry.path().extension().string()) == ".xml";
           }))
        named.push_back(file.substr(0, file.size() - 4));
    for (const std::string& name : named) skins.push_back(prefix + name);
    break;  // the newer player's skins stand alone
  }
  return skins;
}

}  // namespace vlm::props
