// The gallery's OK: the chosen style unpacked or fetched into the store when
// needed, then installed into the open project with the menu switches it
// implies, its extra documents copied into the site and the change written
// to the project's history.
#pragma once
#include <string>

namespace vlm {

class Progress;

enum class GalleryChoiceOutcome {
  kFailed,      // nothing installed; the gallery stays as it was
  kDownloaded,  // the style arrived; the gallery stays open to show it
  kInstalled,   // the gallery closes with OK
};

// okCaption: the OK button's caption when it was pressed ("Download" stops
// after the download). The names are taken in lower case.
GalleryChoiceOutcome ApplyGalleryChoice(const std::string& templateName, const std::string& styleName,
                                        const std::string& okCaption, Progress& bar);

// The menu options entry the main window shows for the project's template.
std::string GalleryMenuOptions();

}  // namespace vlm
