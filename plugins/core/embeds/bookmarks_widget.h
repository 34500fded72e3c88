// The social bookmarks widget: a box of links that share the page on social
// services, each an icon and a label, built from the service catalogue
// plugins/bookmarks.ini.
#pragma once
#include <string>

namespace vlm {

struct BookmarksPlace {
  std::string programFolder;  // holds plugins/bookmarks.ini, plugins/sb/ and bookmarks.gif
  std::string projectFolder;  // the icons go to its web/extimages/
  int pageType = 0;           // W_PAGETYPE: blog, shop and lister pages link their entries
  bool xhtml = false;
};

// "<CODE>" box "</CODE>" CRLF "<CSS>" style sheet "</CSS>" for a
// "%BOOKMARKS&type=PLUGIN&..." marker, the icons of the chosen services copied
// into the site; "" when the box cannot be made (no catalogue, no columns).
std::string GenerateBookmarksPlugin(const std::string& marker, const BookmarksPlace& place);

// The services of a catalogue section, one "id|icon|" line each in
// catalogue order.
std::string BookmarkServices(const std::string& catalogue, const std::string& imageSet);

}  // namespace vlm
