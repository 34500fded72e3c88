// How a loading page finds its pictures by name. The shell brings a resolver
// that rebuilds generated pictures; DefaultPictureResolver looks in the
// project's folders only.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "document/core/document.h"

namespace vlm::richdoc {

struct PictureAnswer {
  std::optional<Graphic> graphic;              // the picture, or the stock "missing" picture
  bool missing = false;                        // no file of the name was found
  std::string replacementName;                 // a new name list for the item (a changed extension)
  bool rebuilt = false;                        // regenerated: the picture's own size applies
  std::optional<std::pair<int, int>> newSize;  // a regenerated button's new width and height
};

class PictureResolver {
 public:
  virtual ~PictureResolver() = default;
  // A picture item's graphic by its stored name list and tag.
  virtual PictureAnswer Resolve(const std::string& name, const std::string& tag) = 0;
  // Whether a file of that name exists, so saving need not embed the picture.
  virtual bool HasFile(const std::string& name) = 0;
  // A table's background picture, a file of the site's extimages folder.
  virtual std::optional<Graphic> TableBackground(const std::string& fileName) = 0;
};

// Reads a picture file's width and height (the GUI brings a decoder); false
// when the bytes are no picture it knows.
using PictureSizeProbe =
    std::function<bool(const std::string& bytes, const std::string& format, int& width, int& height)>;

// Field 1 of the name, looked up in <project>/images/ without regard to case;
// table backgrounds in <project>/web/extimages/. A file that is not there is
// missing: the answer carries the stock "missing" picture of the shared images
// folder when one exists. Names that leave their folder are always missing.
class DefaultPictureResolver : public PictureResolver {
 public:
  DefaultPictureResolver(std::string projectFolder, std::string sharedImagesFolder, PictureSizeProbe probe);
  PictureAnswer Resolve(const std::string& name, const std::string& tag) override;
  bool HasFile(const std::string& name) override;
  std::optional<Graphic> TableBackground(const std::string& fileName) override;

 private:
  std::optional<Graphic> LoadGraphic(const std::string& path) const;

  std::string projectFolder_;
  std::string sharedImagesFolder_;
  PictureSizeProbe probe_;
};

// The file name a picture's name list stands for (field 1, "\" read as "/"),
// or empty when it is absolute or climbs out of its folder with "..".
std::string ConfinedPictureFile(const std::string& nameList);

// The stored explicit size of a picture after its resolver answered.
void ApplyPictureSize(Item& picture, const PictureAnswer& answer);

}  // namespace vlm::richdoc
