/*
 * Turns stored picture names into loaded graphics from the project's folders. Each lookup first
 * confines the name, then searches for the file without regard to case; Resolve and
 * TableBackground go on to LoadGraphic. Only Resolve falls back to a stock picture, and
 * ApplyPictureSize carries an answer's name and size over to the item.
 */
#include "document/core/picture_resolver.h"

#include <filesystem>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"

namespace vlm::richdoc {
namespace {

// Field 1 of a picture's name list, "\" read as "/"; a name without "|" counts whole.
std::string StoredPictureFile(const std::string& nameList) {
  // "sub\logo.png|Home" gives "sub/logo.png".
  return ToSlashPath(nameList.find('|') == std::string::npos ? nameList : GetField(nameList, 1));
}

}  // namespace

std::string ConfinedPictureFile(const std::string& nameList) {
  const std::string file = SafeEntryPath(StoredPictureFile(nameList));
  // Stricter than an archive entry: no empty part and no "x:" prefix at all.
  if (file.find("//") != std::string::npos || (file.size() > 1 && file[1] == ':')) return "";
  return file;
}

// A rebuilt picture takes precedence over newSize: its size becomes 0, meaning the picture's own.
// With neither set, the stored size stays.
void ApplyPictureSize(Item& picture, const PictureAnswer& answer) {
  if (!answer.replacementName.empty()) picture.text = answer.replacementName;
  if (answer.rebuilt) {
    picture.width = picture.height = 0;
  } else if (answer.newSize) {
    picture.width = answer.newSize->first;
    picture.height = answer.newSize->second;
  }
}

DefaultPictureResolver::DefaultPictureResolver(std::string projectFolder, std::string sharedImagesFolder,
                                               PictureSizeProbe probe)
    : projectFolder_(IncludeTrailingSlash(std::move(projectFolder))),
      sharedImagesFolder_(IncludeTrailingSlash(std::move(sharedImagesFolder))),
      probe_(std::move(probe)) {}

// The format is checked first, so an unsupported extension never causes a read. Without a probe
// the bytes are accepted unexamined and width and height stay 0.
std::optional<Graphic> DefaultPictureResolver::LoadGraphic(const std::string& path) const {
  Graphic graphic;
  graphic.format = GraphicFormatOfExtension(std::filesystem::path(path).extension().string());
  if (graphic.format.empty()) return std::nullopt;
  try {
    graphic.bytes = LoadBinaryFile(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
  if (probe_ && !probe_(graphic.bytes, graphic.format, graphic.width, graphic.height)) return std::nullopt;
  return graphic;
}

// Tests existence only, so a file that the probe refuses still counts here although Resolve
// reports it missing.
bool DefaultPictureResolver::HasFile(const std::string& name) {
  const std::string file = ConfinedPictureFile(name);
  return !file.empty() && !FindPathNoCase(projectFolder_ + "images/" + file).empty();
}

PictureAnswer DefaultPictureResolver::Resolve(const std::string& name, const std::string&) {
  PictureAnswer answer;
  const std::string file = ConfinedPictureFile(name);
  if (!file.empty()) {
    const std::string found = FindPathNoCase(projectFolder_ + "images/" + file);
    // The assignment inside the condition is intended: a file that is found but cannot be loaded
    // also falls through to the stock picture.
    if (!found.empty() && (answer.graphic = LoadGraphic(found))) return answer;
  }
  answer.missing = true;
  // Uses the unconfined name, because a rejected one is empty by now and would lose its extension.
  // "a.PNG" asks for "missing.png", while ".jpeg" anywhere in the name list asks for
  // "missing.jpg".
  std::string extension = LowerAscii(std::filesystem::path(StoredPictureFile(name)).extension().string());
  if (extension.empty()) extension = ".jpg";
  const std::string stock = LowerAscii(name).find(".jpeg") != std::string::npos ? "missing.jpg" : "missing" + extension;
  if (!sharedImagesFolder_.empty()) answer.graphic = LoadGraphic(sharedImagesFolder_ + stock);
  return answer;
}

std::optional<Graphic> DefaultPictureResolver::TableBackground(const std::string& fileName) {
  const std::string file = ConfinedPictureFile(fileName);
  if (file.empty()) return std::nullopt;
  const std::string found = FindPathNoCase(projectFolder_ + "web/extimages/" + file);
  if (found.empty()) return std::nullopt;
  return LoadGraphic(found);
}

}  // namespace vlm::richdoc
