// A picture chosen in Image Properties put in place of the picture at the
// caret: the file is copied into the project's images folder under a free
// name and shown at its own size.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

class ImagesPluginPort {
 public:
  virtual ~ImagesPluginPort() = default;
  // The picture at the caret shows File instead and keeps its tag and
  // alignment. False when no picture is at the caret or File is none.
  // ImagesFolder ends with "/".
  virtual bool ReplaceWithFile(editor::IEditor& editor, const std::string& file, const std::string& imagesFolder);
};

ImagesPluginPort& imagesPlugin();

}  // namespace vlm
