#include "content/core/links/script_links.h"

#include <regex>

namespace vlm {
namespace {
constexpr std::string_view kLayerStart = "javascript:show_Hdiv('";
constexpr std::string_view kLayerEnd = "',1000,null,1,1,1,0);";
}  // namespace

std::string HiddenLayerLink(const std::string& name) {
  std::string quoted;
  for (const char c : name) {
    if (c == '\\' || c == '\'') quoted += '\\';
    if (c == '"')
      quoted += "%22";
    else
      quoted += c;
  }
  return std::string(kLayerStart) + quoted + std::string(kLayerEnd);
}

bool IsOwnScriptLink(std::string_view url) {
  // Every link of every page passes here: most are no script at all.
  if (!url.starts_with("javascript:")) return false;
  for (std::string_view fixed : {kHistoryBackLink, kWindowCloseLink, kNoAddressLink, kPrintPageLink})
    if (url == fixed) return true;
  // A slideshow's back, next and start/stop links name the slideshow by number alone.
  static const std::regex control(R"(javascript:void (Prev|Next|RunShow)\(slides[0-9]{1,9}_obj,[0-9]{1,9}\);?)");
  if (std::regex_match(url.begin(), url.end(), control)) return true;
  if (!url.starts_with(kLayerStart) || !url.ends_with(kLayerEnd) || url.size() < kLayerStart.size() + kLayerEnd.size())
    return false;
  // A layer link is ours only when it is exactly what HiddenLayerLink writes
  // for some name: then nothing can end the script string early.
  const std::string_view quoted = url.substr(kLayerStart.size(), url.size() - kLayerStart.size() - kLayerEnd.size());
  std::string name;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
    name += quoted[i];
  }
  return HiddenLayerLink(name) == url;
}

}  // namespace vlm
