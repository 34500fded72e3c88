// The gallery page: the styles of the selected template as thumbnails that
// choose a style when clicked, the selected style's large picture and
// preview site, the favourite styles and the updates section, filled into
// the page template webtemplates/___shared/tbrowser.ini.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vlm {

struct GalleryPictures {
  std::string thumbnail;
  std::string large;
  std::string previewSite;
  bool placeholder = false;  // the server had no picture to give
};

// Fetches an address into a file; true when the file arrived.
using GalleryFetch = std::function<bool(const std::string& url, const std::string& file)>;

// The pictures of a style: its screenshot in the store; for an installed
// style without one, the thumbnail it ships; else the screenshot fetched
// from the server into the store; else (no server) the shared placeholder.
GalleryPictures StylePictures(const std::string& templateName, const std::string& styleName,
                              const std::string& serverBase, const GalleryFetch& fetch);

struct GalleryPageRequest {
  std::string templateName;
  std::string styleName;
  std::vector<std::string> styles;  // of the template, in list order
  std::string serverBase;           // the template server, without a final "/"
  std::string favourites;           // TEMPLATEFAV
  bool showUpdates = false;         // TEMPLATEUPDATES
  GalleryFetch fetch;
  std::function<void(int position)> onProgress;  // 1 … per style
};

// The page text; names and addresses are escaped for where they stand. After
// the first picture the server does not give, no more are asked for, and
// the page says that the server cannot be reached.
std::string BuildGalleryPage(const GalleryPageRequest& request, const std::string& serverList, std::string& userList);

// The favourites of TEMPLATEFAV ("template#style|" each) that name plain
// folder names; others are dropped.
std::vector<std::string> GalleryFavourites(const std::string& favourites);

}  // namespace vlm
