/*
 * Finds the file that serves as a background and joins finished pieces into one picture.
 * FindBackground gets the first place to look from BackgroundHome, then lets the user's copies
 * override it; its result can tell LoadSidePictures which folder and name to use. GlueSideBySide
 * works on loaded pictures alone and touches no files.
 */
#include "imaging/core/text_images/text_image_background.h"

#include <QPainter>
#include <algorithm>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {
namespace {

std::string ImagesOf(const std::string& folder) {
  // An empty folder stays empty, which the callers take as no place to look.
  return folder.empty() ? std::string() : IncludeTrailingSlash(folder) + "images/";
}

bool IsUserPicture(const std::string& name) { return LowerAscii(ExtractFileExt(name)) == ".usr"; }

bool Exists(const std::string& folder, const std::string& name) { return !folder.empty() && IsFile(folder + name); }

}  // namespace

std::optional<BackgroundFile> BackgroundHome(const std::string& name, const std::string& templateFolder,
                                             const std::string& userFolder) {
  if (!IsSingleEntryName(name)) return std::nullopt;
  const std::string folder = ImagesOf(IsUserPicture(name) ? userFolder : templateFolder);
  if (folder.empty()) return std::nullopt;
  return BackgroundFile{folder, name};
}

std::optional<BackgroundFile> FindBackground(const std::string& name, const std::string& templateFolder,
                                             const std::string& userFolder) {
  const std::optional<BackgroundFile> home = BackgroundHome(name, templateFolder, userFolder);
  if (!home) return std::nullopt;
  const std::string userImages = ImagesOf(userFolder);
  const std::string userCopy = RemoveFileExt(name) + ".usr";
  // A "user_" copy does not count here: the picture itself or its ".usr" copy must exist first.
  // For "back.png" the order is then "user_back.png", "back.usr", "back.png".
  if (!Exists(home->folder, name) && !Exists(userImages, userCopy)) return std::nullopt;
  if (Exists(userImages, "user_" + name)) return BackgroundFile{userImages, "user_" + name};
  if (Exists(userImages, userCopy)) return BackgroundFile{userImages, userCopy};
  return home;
}

SidePictures LoadSidePictures(const BackgroundFile& background) {
  SidePictures sides;
  // The prefix goes before the chosen name, so for "user_back.png" the left side is
  // "L_user_back.png".
  if (IsFile(background.folder + "L_" + background.name))
    sides.left = LoadPicture(background.folder + "L_" + background.name);
  if (IsFile(background.folder + "R_" + background.name))
    sides.right = LoadPicture(background.folder + "R_" + background.name);
  return sides;
}

Picture GlueSideBySide(const std::vector<const Picture*>& pieces) {
  std::vector<const Picture*> shown;
  for (const Picture* piece : pieces)
    if (piece && !piece->isEmpty()) shown.push_back(piece);
  if (shown.empty()) return {};
  if (shown.size() == 1) return *shown.front();
  // Pieces of 10 by 30, 50 by 20 and 10 by 30 give 70 by 30, the middle one stretched to 30.
  const int height = shown.front()->height();
  int width = 0;
  for (const Picture* piece : shown) width += piece->width();
  const bool alpha = std::any_of(shown.begin(), shown.end(), [](const Picture* p) { return p->hasAlpha(); });
  Picture glued = alpha ? NewTransparentPng(width, height) : NewBitmap(width, height);
  QPainter painter(&glued.image);
  // Source mode copies the pixels with their alpha instead of blending them with the ground.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  int x = 0;
  for (const Picture* piece : shown) {
    painter.drawImage(QRect(x, 0, piece->width(), height), piece->image);
    x += piece->width();
  }
  return glued;
}

}  // namespace vlm
