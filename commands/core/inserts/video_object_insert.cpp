/*
 * Turns a typed video address into a media object: the address is trimmed, brought to its stored
 * form, written into a tag and inserted through InsertFlashObjectItem. No file is copied, since
 * the tag's source is the address itself.
 */
#include "commands/core/inserts/video_object_insert.h"

#include "commands/core/inserts/flash_object_item.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

constexpr int kVideoWidth = 425;
constexpr int kVideoHeight = 344;

std::string StoredVideoAddress(const std::string& address) {
  const size_t at = FindAsciiNoCase(address, "watch?v=");
  if (at == std::string::npos) return address;
  // "watch?v=" has 8 characters, so this is where the ID starts. It runs to the next "&" or the
  // end: "watch?v=AB12&t=5" becomes "v/AB12", with the text before it kept.
  const size_t id = at + 8;
  return address.substr(0, at) + "v/" + address.substr(id, address.find('&', id) - id);
}

std::string VideoObjectParams(const std::string& address, int width, int height, int objectId) {
  // The object's parameters end at "&": the address keeps its own escaped.
  return "%FLASH&type=FLASH&src=" + ReplaceAll(address, "&", "%26") + "&width=" + std::to_string(width) +
         "&height=" + std::to_string(height) +
         "&w_pro=false&h_pro=false&quality=high&Version=8&params=&id=" + std::to_string(objectId) +
         "&wmode=2&allowFullScreen=TRUE&loop=FALSE&youtube=true&%";
}

}  // namespace

bool InsertVideoObject(editor::IEditor& editor, TWebIni& settings, const std::string& address) {
  const std::string stored = StoredVideoAddress(Trim(address));
  // A blank address ends here without a message and uses up no object number.
  if (stored.empty()) return false;
  return InsertFlashObjectItem(editor, settings, kVideoWidth, kVideoHeight, [&](int width, int height, int objectId) {
    return VideoObjectParams(stored, width, height, objectId);
  });
}

}  // namespace vlm
