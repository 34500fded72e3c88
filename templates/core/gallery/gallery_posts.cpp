/*
 * Reads an action and an identifier from a posted form, and edits favourites kept in one string
 * where each entry ends in "|". Adding and removing both search with a "|" put in front of the
 * list, so the first entry is matched whole like the others.
 */
#include "templates/core/gallery/gallery_posts.h"

#include "foundation/core/web/webtext_url.h"

namespace vlm {

std::string GalleryPost::templateName() const {
  const std::size_t hash = id.find('#');
  return hash == std::string::npos ? "" : id.substr(0, hash);
}

std::string GalleryPost::styleName() const {
  const std::size_t hash = id.find('#');
  return hash == std::string::npos ? "" : id.substr(hash + 1);
}

GalleryPost ReadGalleryPost(std::string_view body) {
  GalleryPost post;
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find_first_of("&\r\n", start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view field = body.substr(start, end - start);
    const std::size_t equals = field.find('=');
    if (equals != std::string_view::npos) {
      const std::string name = UrlDecode(field.substr(0, equals));
      const std::string value = UrlDecode(field.substr(equals + 1));
      // The first non-empty value wins, so a repeated field cannot overwrite it.
      if (name == "xaction" && post.action.empty()) post.action = value;
      if (name == "xid" && post.id.empty()) post.id = value;
    }
    start = end + 1;
  }
  return post;
}

std::string AddGalleryFavourite(const std::string& favourites, const std::string& id) {
  if (("|" + favourites).find("|" + id + "|") != std::string::npos) return favourites;
  return favourites + id + "|";
}

std::string RemoveGalleryFavourite(const std::string& favourites, const std::string& id) {
  const std::string framed = "|" + favourites;
  const std::size_t at = framed.find("|" + id + "|");
  if (at == std::string::npos) return favourites;
  // The added "|" makes at the entry's own start in favourites: in "a#1|b#2|", "b#2" gives 4, and
  // "a#1|" remains.
  return favourites.substr(0, at) + favourites.substr(at + id.size() + 1);
}

}  // namespace vlm
