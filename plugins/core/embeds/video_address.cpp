/*
 * Recognises the video service's address forms by the marks in them and writes the player for the
 * id found. VideoEmbedHtml asks VideoIdOf for the id, which tries a playlist first and then the
 * form NormalizeYoutubeUrl returns. The player address is put together from fixed text, an id of
 * checked form and options made of digits, which is why it is not escaped again. An address
 * without such an id becomes a link.
 */
#include "plugins/core/embeds/video_address.h"

#include <cctype>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

constexpr const char* kVideoSite = "https://www.youtube.com";
constexpr const char* kVideoPlayerSite = "https://www.youtube-nocookie.com/embed/";

// The text after Mark up to the next "&" (or the end).
std::string AfterUpToAmp(const std::string& url, size_t at, size_t markLength) {
  // The mark was found at this position, so the start lies within the text or at its end and
  // substr cannot throw. The length passed must match the mark, such as 8 for "watch?v=".
  const size_t from = at + markLength;
  const size_t amp = url.find('&', from);
  return url.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
}

std::string CutAt(std::string text, char c) {
  if (const size_t at = text.find(c); at != std::string::npos) text.resize(at);
  return text;
}

// The service's ids: letters, digits, "-" and "_"; eleven for a video.
bool VideoIdChars(const std::string& id) {
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return !id.empty();
}
bool IsVideoIdForm(const std::string& id) { return id.size() == 11 && VideoIdChars(id); }
// Starts at 12 characters so that an eleven-character video id can never pass as a playlist.
bool IsPlaylistIdForm(const std::string& id) { return id.size() >= 12 && id.size() <= 64 && VideoIdChars(id); }

std::string Https(std::string url) {
  if (url.starts_with("http://")) url.replace(0, 7, "https://");
  return url;
}

// Only whole-number player options the player knows reach its address.
std::string PlayerQuery(const std::string& playerParams) {
  // The added "&" at both ends lets the first key match as "&key=" and gives the last value an
  // end.
  const std::string params = "&" + UrlDecode(playerParams) + "&";
  std::string query;
  // This list also sets the order of the options in the result. Other stored keys, such as theme
  // or tags, are dropped.
  for (const char* key : {"autoplay", "loop", "controls", "start", "rel", "modestbranding", "enablejsapi"}) {
    const std::string mark = std::string("&") + key + "=";
    if (FindAsciiNoCase(params, mark) == std::string::npos) continue;
    const std::string value = ExtractBetween(params, mark, "&");
    // One to seven digits pass, so "start=90" is kept and "start=1m30s" is left out.
    bool digits = !value.empty() && value.size() < 8;
    for (char c : value) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    // The separator is written "&amp;" because the query goes straight into an HTML attribute.
    if (digits) query += (query.empty() ? "?" : "&amp;") + std::string(key) + "=" + value;
  }
  return query;
}

// A plain number gets a unit, "480" to "480px"; "50%" stays as written, and empty means no rule at
// all.
std::string CssLength(const std::string& size) {
  if (size.empty()) return "";
  bool digits = true;
  for (char c : size) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  return digits ? size + "px" : size;
}

// CssLength adds "px" to plain digits alone, so the comparison tests for them. All zeros are
// refused because the size becomes part of an aspect ratio.
bool IsPixelCount(const std::string& size) {
  return !size.empty() && size.size() < 6 && CssLength(size) == size + "px" &&
         size.find_first_not_of('0') != std::string::npos;
}

}  // namespace

std::string NormalizeYoutubeUrl(const std::string& url) {
  if (const size_t at = FindAsciiNoCase(url, "watch?v="); at != std::string::npos)
    return Https(url.substr(0, at)) + "v/" + AfterUpToAmp(url, at, 8);
  if (const size_t at = FindAsciiNoCase(url, "view_play_list?p="); at != std::string::npos)
    return Https(url.substr(0, at)) + "p/" + AfterUpToAmp(url, at, 17);
  // Text in front of the short link is dropped, and so is a query after the id.
  for (const char* shortLink : {"http://youtu.be/", "https://youtu.be/"})
    if (const size_t at = FindAsciiNoCase(url, shortLink); at != std::string::npos)
      return std::string(kVideoSite) + "/v/" + CutAt(url.substr(at + std::string_view(shortLink).size()), '?');
  if (const size_t at = FindAsciiNoCase(url, "playlist?list="); at != std::string::npos)
    return std::string(kVideoSite) + "/embed/videoseries?list=" + url.substr(at + 14);
  if (const size_t at = FindAsciiNoCase(url, "watch?list="); at != std::string::npos)
    return std::string(kVideoSite) + "/embed/videoseries?list=" + AfterUpToAmp(url, at, 11);
  // Cutting at the quote lets a whole pasted iframe tag work: what follows the id in its src, and
  // the rest of the tag, fall away.
  if (const size_t at = FindAsciiNoCase(url, "/embed/"); at != std::string::npos)
    return std::string(kVideoSite) + "/v/" + CutAt(CutAt(url.substr(at + 7), '"'), '?');
  return url;
}

VideoId VideoIdOf(const std::string& address) {
  // The list is looked for before the path, because "videoseries" in a stored playlist address has
  // eleven letters and would pass as a video id.
  if (const size_t at = FindAsciiNoCase(address, "list="); at != std::string::npos) {
    const std::string id = AfterUpToAmp(address, at, 5);
    // A list value of another form is ignored, and the address may still give a video.
    if (IsPlaylistIdForm(id)) return {id, true};
  }
  const std::string url = NormalizeYoutubeUrl(address);
  for (const char* mark : {"/v/", "/p/"}) {
    const size_t at = url.find(mark);
    if (at == std::string::npos) continue;
    const std::string id = CutAt(AfterUpToAmp(url, at, 3), '?');
    // The letter inside the mark tells which form the id must have.
    if (mark[1] == 'v' && IsVideoIdForm(id)) return {id, false};
    if (mark[1] == 'p' && IsPlaylistIdForm(id)) return {id, true};
  }
  return {};
}

std::string VideoEmbedHtml(const std::string& url, const std::string& width, const std::string& height,
                           const std::string& playerParams) {
  const VideoId video = VideoIdOf(url);
  if (video.id.empty()) {
    const std::string address = SafeLinkAddress(url);
    return "<a href=\"" + HtmlEncode(address) + "\">" + HtmlEncode(url) + "</a>";
  }
  std::string src = kVideoPlayerSite;
  std::string query = PlayerQuery(playerParams);
  if (video.playlist) {
    // A playlist has a fixed path and carries its id in the query, after the options:
    // "?loop=1&amp;list=" and the id, or "?list=" and the id when there are none.
    src += "videoseries";
    query = (query.empty() ? "?" : query + "&amp;") + "list=" + video.id;
  } else {
    src += video.id;
  }
  std::string style;
  // Sizes that are not plain digits come through as written, so they are escaped for the
  // attribute.
  if (!CssLength(width).empty()) style += "width:" + HtmlEncode(CssLength(width)) + ";";
  // A ratio needs both sizes in pixels: 640 and 390 give "aspect-ratio:640 / 390" with an
  // automatic height. Otherwise the height is set on its own, if there is one.
  if (IsPixelCount(width) && IsPixelCount(height)) {
    // On a screen narrower than the video it shrinks to fit, keeping its shape.
    style += "max-width:100%;height:auto;aspect-ratio:" + width + " / " + height + ";";
  } else if (!CssLength(height).empty()) {
    style += "height:" + HtmlEncode(CssLength(height)) + ";";
  }
  return "<iframe class=\"video_embed\" src=\"" + src + query + "\"" +
         (style.empty() ? "" : " style=\"" + style + "\"") +
         " title=\"Video\" allow=\"autoplay; encrypted-media; picture-in-picture\" allowfullscreen></iframe>";
}

}  // namespace vlm
