// An image viewer in the page: "Edit Slideshow" opens the images wizard with
// the viewer's pictures ticked, and Finish rewrites its pictures and
// database under the same number; the Flash properties of a viewer offer it
// beside the viewer's sound track.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

namespace editor {
class IEditor;
}

namespace props {
class TFlashMovieDialog;
}

// Tag: the viewer object's parameters. The viewer's new tag, already set on
// the current item; "" when nothing changed.
std::string EditImageViewer(editor::IEditor& editor, const std::string& tag);

// Where the viewer's sound track is kept: its database beside the page.
struct ImageViewerControls {
  std::string database;  // "" for no sound track
  bool pageInFolder = false;
};

// Shows the viewer controls of the Flash properties when Tag is a viewer's:
// Edit Slideshow (Tag follows what the wizard writes) and Autoplay, and for
// the program's viewer its sound track, whose files are copied and deleted
// at once.
ImageViewerControls ShowImageViewerControls(props::TFlashMovieDialog& dialog, editor::IEditor& editor, std::string& tag,
                                            const TWebIni& settings);
// After OK: the listed tracks into the viewer's database.
void StoreImageViewerTracks(const ImageViewerControls& controls, const props::TFlashMovieDialog& dialog);

}  // namespace vlm
