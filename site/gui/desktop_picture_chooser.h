// The picture chooser of the desktop: the program's file dialog over the
// active window, offering every picture format it reads.
#pragma once
#include "site/core/ports/project_ports.h"

namespace vlm {

class DesktopPictureChooser final : public PictureChooser {
 public:
  std::string SelectPictureFile(const std::string& startFolder) override;
  std::vector<std::string> SelectPictureFiles(const std::string& startFolder) override;
};

}  // namespace vlm
