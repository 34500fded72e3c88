// Pictures: loading through the hooks and the confined picture reader, and
// the names imported pictures get.
#include "content/core/import/import_images.h"

#include "content/core/import/import_run.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/numbers/number_text.h"

namespace vlm {

std::string ImportPictureName(std::string_view src) {
  std::string file(src);
  std::replace(file.begin(), file.end(), '/', '\\');
  file = file.substr(file.rfind('\\') + 1);
  // The extension, at most 15 characters; a name without one stands in its place.
  const int dot = LastPosText(".", file);
  const std::string extension = dot > 0 ? file.substr(static_cast<std::size_t>(dot - 1), 15) : file.substr(0, 15);
  return "htmlimport_" + ReplaceNonTextChars(ReplaceFirst(file, extension, ""), '_') + extension;
}

std::optional<richdoc::Graphic> ImportRun::LoadImportImage(const std::string& src, int width, int height,
                                                           std::string* name) {
  if (importer_.OnImageRequired2) {
    if (auto answer = importer_.OnImageRequired2(src, width, height); answer && answer->graphic) {
      if (name && !answer->name.empty()) *name = answer->name;
      return std::move(answer->graphic);
    }
  }
  const std::string address = Trim(src);
  if (importer_.OnImportPicture) {
    if (auto graphic = importer_.OnImportPicture(ExpandImportPath(address, importer_.baseAddress_))) return graphic;
  }
  // Local files only, and only from the import folder; web addresses come
  // through the picture request or not at all.
  return importer_.pictures_.Load(address);
}

void ImportRun::ImageTag() {
  if (importer_.ignorePictures) return;
  const std::string src = Text(parser_.GetAttr("src"));
  std::string name;
  auto graphic =
      LoadImportImage(src, ParseInt(parser_.GetAttr("width"), 0), ParseInt(parser_.GetAttr("height"), 0), &name);
  if (!current_) return;
  const bool missing = !graphic;
  richdoc::Item picture = richdoc::PictureItem(name.empty() ? ImportPictureName(src) : name);
  picture.graphic = missing ? importer_.invalidPicture : std::move(graphic);
  picture.missing = missing;
  picture.align = 7;
  if (!pendingPictureTarget_.empty()) {
    picture.hot = true;
    picture.tag = Text(pendingPictureTarget_);
    pendingPictureTarget_.clear();
  }
  picture.paraStyle = top().paraStyle;
  picture.continuesPara = ContinueParagraph();
  AddItem(std::move(picture));
}

}  // namespace vlm
