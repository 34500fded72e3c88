// The images wizard as the images plugin runs it; the GUI installs the
// window. The default answers "" (cancelled).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "imaging/core/images/resize_settings.h"

namespace vlm {

struct ImagesWizardRequest {
  std::string projectFolder;  // ends with "/"
  std::string startFolder;    // "none": the folder tree's own start; "": the desktop
  int mode = 0;               // 0 or less: the chosen preset's mode
  TResizeSettings rs;
  std::optional<std::string> itemTag;  // the tag of a picture being replaced
  int slideshowId = 0;
  std::vector<std::string> preselected;  // source files ticked on opening
};

class ImagesWizardPort {
 public:
  virtual ~ImagesWizardPort() = default;
  // The settings string, "" when cancelled; leaves the selection list in the
  // project's "scalepic.txt".
  virtual std::string RunImagesWizard(const ImagesWizardRequest& request) { return {}; }
};

ImagesWizardPort& imagesWizard();
ImagesWizardPort* setImagesWizard(ImagesWizardPort* port);  // nullptr: back to the default

}  // namespace vlm
