// The image viewer's picture database ("imdb_<id>.xml" beside its page): the
// folder of its pictures and of their thumbnails, and per picture its file,
// caption and link, and the viewer's sound track (files beside the
// pictures). It is written with every attribute escaped; older files
// put captions in raw, so a caption with "&" left them unreadable as XML,
// and those are read picture by picture instead.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct ImageDatabaseEntry {
  std::string file;     // a name inside the picture folder
  std::string caption;  // plain text
  std::string url;      // the picture's link, "" for none
};

struct ImageDatabase {
  std::string path;           // "../images/slideshow" from a page in a folder
  std::string thumbnailPath;  // path + "/thumbnails"
  std::vector<ImageDatabaseEntry> pictures;
  // The sound the viewer plays: its folder ("../images/slideshow/") and the
  // file names inside it, in playing order; no tracks, no music element.
  std::string musicPath;
  std::vector<std::string> tracks;
};

// The picture folders as a page in a folder (or a root page) names them.
ImageDatabase NewImageDatabase(bool pageInFolder);

std::string ImageDatabaseXml(const ImageDatabase& database);

// Either form; a text that holds no database gives no pictures.
ImageDatabase ReadImageDatabase(const std::string& text);

}  // namespace vlm
