// What the images wizard's Finish makes of the chosen pictures, without the
// window: per source a thumbnail (or the picture itself) and a pop-up or
// slide, scaled, cropped, coloured, framed, turned, shadowed and watermarked
// as the settings say, placed under free names in the project's temp images
// folder, and the selection list's line for each.
#pragma once
#include <string>
#include <vector>

#include "imaging/core/factory/factory_effects.h"
#include "imaging/core/factory/image_factory_settings.h"

namespace vlm {

class Progress;

// The wizard keeps its sizes crossed in the settings (the thumbnail height in
// MAINIMG_W, the pop-up height in POPIMG_W), as stored presets expect; every
// reader and writer goes through these.
struct WizardSizes {
  int thumbWidth = 200, thumbHeight = 200, popupWidth = 500, popupHeight = 500;
};
WizardSizes ReadWizardSizes(const TIFIni& settings);
void StoreWizardSizes(TIFIni& settings, const WizardSizes& sizes);

struct ImageSource {
  std::string file;
  int rotation = 0;     // 0 to 3: 0, 90, 180 or 270 degrees
  std::string caption;  // as the selection list keeps it (escaped)
  std::string link;
};

struct ImagesProductionRequest {
  std::vector<ImageSource> sources;
  int mode = 1;
  bool listOnly = false;
  WizardSizes sizes;
  int scaleMode = 0;
  bool useOriginalMain = false;
  bool useOriginalPopup = false;
  ChromaPair thumbEffect, popupEffect;  // 0, 0: no colour effect
  std::string tempFolder;               // the project's temp images folder, ending in "/"
};

struct ImagesProductionResult {
  std::vector<std::string> lines;  // the selection list
  int thumbMaxHeight = 0, thumbMaxWidth = 0;
  int popupMaxHeight = 0, popupMaxWidth = 0;
};

// A source that is missing is skipped; one that does not load is skipped
// with a message naming it. Progress (may be null) counts the sources and
// its cancel flag stops after the current one.
ImagesProductionResult ProduceImages(const ImagesProductionRequest& request, const TIFIni& settings,
                                     Progress* progress);

}  // namespace vlm
