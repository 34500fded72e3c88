// What the gallery page posts back: a form with the fields xaction (the
// verb) and xid (a template "#" style identifier), and the favourite styles
// kept in TEMPLATEFAV ("template#style|" each).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

struct GalleryPost {
  std::string action;
  std::string id;
  // The identifier's two names; empty unless it holds a "#".
  std::string templateName() const;
  std::string styleName() const;
};

// The fields of a url-encoded form body (lines of a text body count as
// fields too).
GalleryPost ReadGalleryPost(std::string_view body);

// The list with the identifier added once.
std::string AddGalleryFavourite(const std::string& favourites, const std::string& id);
// The list without the first entry of the identifier.
std::string RemoveGalleryFavourite(const std::string& favourites, const std::string& id);

}  // namespace vlm
