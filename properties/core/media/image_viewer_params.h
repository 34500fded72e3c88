// Image viewers among the page's Flash objects: which kind a tag names, the
// number of its picture database and its autoplay switch, which lives
// inside the movie's own parameters.
#pragma once
#include <string>

namespace vlm::props {

enum class ViewerKind {
  None,
  ImageViewer,        // the program's viewer, with pictures and a sound track
  DatabaseSlideshow,  // another movie that shows an image database
};

ViewerKind ViewerKindOf(const std::string& tag);
// The number N of the tag's "imdb_N.xml"; 0 when it names none.
int ViewerDatabaseNumber(const std::string& tag);

// Params: the movie's parameters, decoded.
bool ViewerAutoplays(const std::string& params);
// Params with the autoplay switch set: "&slideshow=1" for a viewer's
// database, "&autoplay=1" for other movies; off removes it.
std::string WithAutoplay(const std::string& params, bool on);

}  // namespace vlm::props
