// The five most recent pictures the user composed into a template picture,
// kept in template_user/presets/ as "preset<n>.<ext>" for the banner and
// "preset_<name>_<n>.<ext>" for the others (n 1 to 5, the newest last),
// with the position each was placed at as a line "ID<n> x|y" of
// "presets.ini" or "presets_<name>.ini".
#pragma once
#include <optional>
#include <string>
#include <utility>

namespace vlm {

class ImagePresets {
 public:
  ImagePresets(std::string folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}

  // Preset N's picture (".jpg", ".gif", then ".png"), "" when there is none.
  std::string Picture(int n) const;
  std::optional<std::pair<int, int>> Position(int n) const;
  void SetPosition(int n, int x, int y) const;
  // The picture becomes preset 5 at (0, 0); the older ones move down a
  // slot and the oldest goes.
  void Add(const std::string& picture) const;
  // Preset N goes and the later ones move up a slot.
  void Delete(int n) const;

 private:
  std::string PictureStem(int n) const;
  std::string PositionsFile() const;

  std::string folder_;
  std::string name_;
};

}  // namespace vlm
