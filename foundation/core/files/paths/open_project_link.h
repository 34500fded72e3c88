// What the foundation's dialogs need of the open project, which lives in a
// later layer: its web folder (where the add-directory prompt creates
// folders) and its colour presets (PROJECT_COLORS, shown by the colour
// dialog). The project installs its own link while it is open; until then an
// in-memory link with no web folder answers.
#pragma once
#include <string>

namespace vlm {

class OpenProjectLink {
 public:
  virtual ~OpenProjectLink() = default;
  // The project's web folder ending with "/"; "" when no project is open.
  virtual std::string WebFolder() = 0;
  // Colour presets: entries "opacity:colour|" (opacity 0..100, colour decimal).
  virtual std::string ProjectColors() = 0;
  virtual void SetProjectColors(const std::string& colors) = 0;
};

// Keeps everything in memory: the default link, and the one tests install.
class InMemoryProjectLink final : public OpenProjectLink {
 public:
  std::string WebFolder() override { return webFolder; }
  std::string ProjectColors() override { return colors; }
  void SetProjectColors(const std::string& c) override { colors = c; }
  std::string webFolder;
  std::string colors;
};

OpenProjectLink& openProjectLink();
OpenProjectLink* setOpenProjectLink(OpenProjectLink* link);  // nullptr: back to the default

}  // namespace vlm
