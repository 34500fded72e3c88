// Where chosen picture files become page content: the images wizard once it
// is installed; until then the plain-picture layout, which copies each file
// into the project's images folder under a free name and inserts it at the
// caret at its own size.
#pragma once
#include <string>
#include <vector>

namespace vlm {

namespace editor {
class IEditor;
}

class ImagesPluginPort {
 public:
  virtual ~ImagesPluginPort() = default;
  // ImagesFolder ends with "/". Gives how many pictures went in.
  virtual int InsertFiles(editor::IEditor& editor, const std::vector<std::string>& files,
                          const std::string& imagesFolder);
  // The picture at the caret shows File instead and keeps its tag and
  // alignment. False when no picture is at the caret or File is none.
  virtual bool ReplaceWithFile(editor::IEditor& editor, const std::string& file, const std::string& imagesFolder);
};

ImagesPluginPort& imagesPlugin();
ImagesPluginPort* setImagesPlugin(ImagesPluginPort* port);  // nullptr: back to the plain layout

}  // namespace vlm
