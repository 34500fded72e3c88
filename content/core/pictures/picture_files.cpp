/*
 * Decides under which name a picture is exported, writes the file where needed and returns the
 * address the page uses. SavePictureFile settles the extension, then the target, then the
 * location, and leaves at the first case that fits; decoding and converting is the last resort.
 * The project's "images/" folder serves as a cache beside the exported file. Numbered names
 * advance a counter in the export context, so they depend on the order of calls. An address is
 * returned even where no file is written.
 */
#include "content/core/pictures/picture_files.h"

#include <filesystem>
#include <unistd.h>

#include "content/core/export/export_context.h"
#include "content/core/pictures/bullet_picture.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"

#include <QPainter>

namespace vlm {

namespace {

namespace fs = std::filesystem;

// The overload with an error code does not throw; a path that cannot be checked counts as absent.
bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// Formats without a case of their own, and requests without a graphic, end as JPEG. The spelling
// ".jpeg" is kept when the item name uses it.
std::string ExtensionFor(const PictureFileRequest& request) {
  if (!request.webFormat) return ".bmp";
  const std::string format = request.graphic ? request.graphic->format : std::string();
  if (format == "png") return ".png";
  if (format == "gif") return ".gif";
  if (format == "svg") return ".svg";
  return LowerAscii(request.itemName).find(".jpeg") != std::string::npos ? ".jpeg" : ".jpg";
}

// A copy that fails while its source exists fails the export; a missing
// source only leaves the target missing.
void CopyIfPresent(const std::string& source, const std::string& target) {
  if (!Exists(source)) return;
  if (!CopyFileTo(source, target)) throw FileError("cannot copy picture", target, "copy from " + source + " failed");
}

// The graphic as a picture for conversion; false for what cannot be decoded
// (metafiles, damaged bytes).
bool Decode(const richdoc::Graphic& graphic, const std::string& name, Picture& picture) {
  try {
    picture = DecodePicture(graphic.bytes, name);
    // A picture that decodes to nothing is treated like one that fails to decode.
    return !picture.isEmpty();
  } catch (const PictureError&) {
    return false;
  }
}

// Pictures without a web format (and every picture written as BMP) lose
// their transparency over the page's background colour.
Picture OverBackground(const Picture& picture, TColor background) {
  if (!picture.hasAlpha()) return picture;
  QImage flat(picture.image.size(), QImage::Format_RGB32);
  // Without a background colour the picture is laid over white.
  flat.fill(ToQColor(background == clNone ? clWhite : background));
  QPainter painter(&flat);
  painter.drawImage(0, 0, picture.image);
  // The painter must be finished before the image it draws on is handed on.
  painter.end();
  return Picture(flat);
}

// Where a picture goes. BulletNo stays 0 for pictures that are not bullets.
struct Target {
  std::string file;        // F
  std::string itemFolder;  // the item name's folder part, "/"-separated
  int bulletNo = 0;
};

// Tries three ways in turn: a bullet prefix, the item's own name, a number. For bullets it also
// changes Ext to ".png", so the caller must read Ext after this call.
Target ChooseTarget(ExportContext& context, const PictureFileRequest& request, std::string& ext) {
  Target target;
  const std::string& prefix = request.imagesPrefix;
  if (prefix.find("bullet") != std::string::npos) {
    ext = ".png";
    // "bullet5" gives 5; a rest that is not a number gives 0.
    target.bulletNo = StrToIntNone(ReplaceFirst(prefix, "bullet", ""), 0);
    target.file = request.folder + prefix + ".png";
    return target;
  }
  std::string name = ToSlashPath(request.itemName.substr(0, request.itemName.find('|')));
  const std::string webFolder = context.project.projectFolder + "web/";
  if (!name.empty() && IsInsideFolder(request.folder + name, webFolder)) {
    target.itemFolder = FileFolderOf(name);
    // The name's extension is replaced by the one chosen for the output: "a.tif" is written as
    // "a.jpg".
    target.file = request.folder + RemoveFileExt(name) + ext;
    return target;
  }
  // Unnamed pictures, and names that would leave the web folder, are numbered.
  std::string base = prefix.starts_with("/") ? prefix : request.folder + prefix;
  // At least one number is used up. The loop goes on only while the file exists and cannot be
  // written, so an existing writable file keeps its name.
  do {
    target.file = base + std::to_string(++context.run.pictureCounter) + ext;
  } while (Exists(target.file) && access(target.file.c_str(), W_OK) != 0);
  return target;
}

std::string LocationOf(const PictureFileRequest& request, const Target& target) {
  // Joins the folder of the images prefix, the item's folder and the file name: prefix
  // "images/pic" with the file "pic7.jpg" gives "images/pic7.jpg".
  std::string location = FileFolderOf(ToSlashPath(request.imagesPrefix));
  if (!location.empty() && !location.ends_with("/")) location += "/";
  return location + target.itemFolder + FileNameOf(target.file);
}

// A picture that is not there shows the program's placeholder ("missing"
// with the picture's extension, "missing.jpg" for ".jpeg"), copied beside
// the page; "" when none is shipped for that extension.
std::string PlaceholderLocation(const ExportContext& context, const PictureFileRequest& request,
                                const std::string& ext) {
  const std::string name = "missing" + std::string(ext == ".jpeg" ? ".jpg" : ext);
  const std::string shipped = context.project.programFolder + "webtemplates/___shared/images/" + name;
  // Without a program folder the path would be relative and looked up in the working directory.
  if (context.project.programFolder.empty() || !Exists(shipped)) return {};
  Target placeholder;
  placeholder.file = request.folder + name;
  if (!Exists(placeholder.file)) CopyIfPresent(shipped, placeholder.file);
  return LocationOf(request, placeholder);
}

}  // namespace

std::string SavePictureFile(ExportContext& context, const PictureFileRequest& request) {
  std::string ext = ExtensionFor(request);
  const Target target = ChooseTarget(context, request, ext);
  const std::string location = LocationOf(request, target);
  const std::string& file = target.file;
  const std::string cache = context.project.projectFolder + "images/" + FileNameOf(file);
  const std::string itemName = request.itemName.substr(0, request.itemName.find('|'));
  const bool templateButton = !context.project.buttonTemplateHtml.empty();

  // A bullet file is written once and used again later. The address is returned even when the
  // strip gives no tile. Numbers 0 and 1 go on as ordinary pictures.
  if (target.bulletNo > 1) {
    if (!Exists(file)) WriteBulletPicture(context, target.bulletNo, file, cache);
    return location;
  }
  // Buttons whose pictures the build writes itself are never placeholders.
  const bool buildsOwnPicture =
      itemName == "css_button.png" || (templateButton && FileNameOf(file).starts_with("btn_"));
  // Has to come before the graphic is dereferenced below, because it may be null. The expected
  // file is recorded as missing even when no placeholder is used.
  if (request.missing || !request.graphic) {
    RecordMissingFile(context, file);
    const std::string placeholder = buildsOwnPicture ? std::string() : PlaceholderLocation(context, request, ext);
    return placeholder.empty() ? location : placeholder;
  }
  if (buildsOwnPicture) return location;
  // A file that is already there is kept, not overwritten.
  if (Exists(file)) return location;

  const richdoc::Graphic& graphic = *request.graphic;
  const bool webPicture = graphic.format == "jpeg" || graphic.format == "gif" || graphic.format == "png";
  // Web formats are written byte for byte without decoding, so nothing is lost through a second
  // compression. A cached file takes precedence over the graphic's bytes.
  if (request.webFormat && webPicture) {
    // Wider than buildsOwnPicture: there "btn_" must begin the file name, here it may stand
    // anywhere in the path.
    if (templateButton && file.find("btn_") != std::string::npos) return location;
    if (Exists(cache))
      CopyIfPresent(cache, file);
    else
      SavePictureBytes(file, graphic.bytes);
    return location;
  }
  if (request.webFormat && ext == ".svg") {
    // An SVG goes into the cache first and is copied from there; an existing cached one is not
    // replaced.
    if (!Exists(cache)) SavePictureBytes(cache, graphic.bytes);
    CopyIfPresent(cache, file);
    return location;
  }
  Picture picture;
  // What cannot be decoded is reported as missing, and the page still gets the address.
  if (!Decode(graphic, file, picture)) {
    RecordMissingFile(context, file);
    return location;
  }
  const TColor background = context.page.backgroundColor;
  // BMP output is flattened and, unlike the conversions below, not put into the cache.
  if (!request.webFormat) {
    SavePicture(OverBackground(picture, background), file, PictureFormat::kBmp);
    return location;
  }
  // PNG graphics have already left above, so ".png" comes from a bullet prefix with a number below
  // 2. JPEG has no transparency and needs the background.
  if (ext == ".png")
    SavePicture(picture, file, PictureFormat::kPng);
  else
    SavePicture(OverBackground(picture, background), file, PictureFormat::kJpeg);
  if (!Exists(cache)) CopyIfPresent(file, cache);
  return location;
}

}  // namespace vlm
