// Where a background panel's picture comes from: a picture the user chooses
// (scaled and cropped, copied into the project) or the background generator
// of the plugins, installed when they are there. The preview dialogs and the
// CSS editors share them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "imaging/core/backgrounds/background_layout.h"

class QLineEdit;

namespace vlm::props {

class PanelStack;
class TBackgroundGroup;

struct BackgroundGeneratorRequest {
  std::string colour;       // the panel's colour text
  std::string image;        // in: the panel's image field; out: the picture made
  std::string kind;         // "patterns", "quotes"
  bool nameOnly = false;    // answer only the file name, else "extimages/" + name
  std::string defaultFile;  // "div.png" ...
  // The project's web/extimages/; empty: the picture is not copied, the
  // caller takes generatedFile itself.
  std::string targetFolder;
  std::string generatedFile;         // out: the picture in the program's temp/
  BackgroundLayout generatedLayout;  // out: what the user chose
};
using BackgroundGenerator = std::function<bool(BackgroundGeneratorRequest& request)>;
void SetBackgroundGenerator(BackgroundGenerator generator);  // empty: none

// The chosen picture copied into each folder (relative to the project
// folder) and named in the field as urlPrefix + its file name; false when
// nothing was chosen.
bool ChoosePictureInto(QLineEdit& field, const std::string& projectFolder, const std::vector<std::string>& folders,
                       const std::string& urlPrefix);
// The same into a background panel's image field.
bool ChoosePanelBackgroundPicture(TBackgroundGroup& panel, const std::string& projectFolder,
                                  const std::vector<std::string>& folders, const std::string& urlPrefix);

// Both background buttons of a stack's panels: a chosen picture (scaled and
// cropped) or a generated one lands in the project's web/extimages/ and the
// panel names it as urlPrefix + its file name ("" for the bare name);
// generatedFile is a generated picture's default name.
void ExtImagesBackgroundHooks(PanelStack& stack, const std::string& urlPrefix, const std::string& generatedFile);

// A generated picture's colour, repeat and position shown in the panel:
// the gradient's last colour (with the picture repeating across it), else
// the overlay colour with the tile's repeat.
void ShowGeneratedLayout(TBackgroundGroup& panel, const BackgroundLayout& layout);

// The installed generator on the request; false when it made nothing, or is
// not installed (which is said).
bool GenerateBackground(BackgroundGeneratorRequest& request);
// The generator on the panel; fieldAfterwards makes its answer the panel's
// image field. False when it made nothing, or is not installed (which is said).
bool RunPanelBackgroundGenerator(TBackgroundGroup& panel, const std::string& projectFolder, const std::string& kind,
                                 bool nameOnly, const std::string& defaultFile,
                                 const std::function<std::string(const std::string&)>& fieldAfterwards);

}  // namespace vlm::props
