// The image viewer an images selection becomes: its pictures and their
// thumbnails under web/images/slideshow/, its picture database beside the
// page, and the selection kept in ssettings/imdb_<id>.ini, so that editing
// the viewer again keeps its number and the files of the pictures it had.
#pragma once
#include <string>
#include <vector>

#include "imaging/core/images/images_settings.h"

namespace vlm {

class TWebIni;

struct ImageViewerRequest {
  std::string projectFolder;  // ends with "/"
  std::string pageFolder;     // under web/, ending with "/"; "" for a root page, "rnd/" in the randomizer
  int slideshowId = 0;        // above 0: the viewer being edited
  bool captions = false;
};

struct PlacedImageViewer {
  int id = 0;
  std::string database;  // the XML as written beside the page
};

// Lines: the selection list; the produced pictures leave the temp images
// folder. Settings (may be null) give a new viewer its number.
PlacedImageViewer PlaceImageViewer(const std::vector<std::string>& lines, const ImagesSettings& s,
                                   const ImageViewerRequest& request, TWebIni* settings);

// The saved selection of viewer Id (its lines, each ending with the
// picture's place as field 8); none for a missing or damaged file.
std::vector<std::string> ReadImageViewerSelection(const std::string& projectFolder, int id);

// The new viewer object's size, from the produced pop-ups; a height of 0
// lets the viewer fit the screen.
void ImageViewerSize(const ImagesSettings& s, int& width, int& height);

// The viewer object's tag; ResizeSettingsText travels URL-encoded.
std::string ImageViewerTag(const ImagesSettings& s, int id, int width, int height, int objectId);

}  // namespace vlm
