// Addresses of the video service: what the user pastes (a watch page, a
// short link, an embed or playlist address) brought to the one form the
// video object stores, and the player a page shows for a stored address.
#pragma once
#include <string>

namespace vlm {

// The stored form of a video address: "https://www.youtube.com/v/" + id for a
// video, ".../embed/videoseries?list=" + id for a playlist; any address the
// rules do not know comes back unchanged.
std::string NormalizeYoutubeUrl(const std::string& url);

struct VideoId {
  std::string id;  // empty when the address holds no id of the service's form
  bool playlist = false;
};
// The video or playlist id of a stored (or pasted) address.
VideoId VideoIdOf(const std::string& url);

// The HTTPS player of a stored address at the given size (CSS lengths or
// plain pixel numbers), with the player options the object keeps
// ("&autoplay=1&loop=1..." escaped as a whole); an address without an id
// gives a plain link to it.
std::string VideoEmbedHtml(const std::string& url, const std::string& width, const std::string& height,
                           const std::string& playerParams);

}  // namespace vlm
