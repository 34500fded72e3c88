/*
 * Gives the factory's results their final names in the temporary folder and returns a text naming
 * them for the caller. For the main picture, and for the pop picture when asked,
 * StoreFactoryOutput picks either the source file or the temp_ work file, finds a free name and
 * copies it there. A failure shows a message and returns an empty string. The helpers translate
 * between output kinds and file extensions, ignoring case.
 */
#include "imaging/core/factory/factory_output.h"

#include <cstdio>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

// Apostrophes go first, so they vanish instead of being treated as non-word characters: "it's"
// becomes "its".
std::string CleanName(const std::string& name) { return ReplaceNonWordChars(ReplaceAll(name, "'", ""), false); }

// Copies one result file to its free name; false after telling the user.
bool PlaceResult(const std::string& from, const std::string& to) {
  if (!IsFile(from)) {
    ShowMessage("The picture could not be stored: " + from + " is missing.", kIconError);
    return false;
  }
  if (!CopyFileOver(from, to)) {
    ShowMessage("The picture could not be stored: cannot copy " + from + " to " + to + ".", kIconError);
    return false;
  }
  return true;
}

}  // namespace

std::string FactoryExtension(int kind) {
  switch (kind) {
    case kFactoryJpeg: return ".jpg";
    case kFactoryGif: return ".gif";
    case kFactoryPng: return ".png";
    case kFactorySvg: return ".svg";
    default: return {};
  }
}

int FactoryKindForFile(const std::string& fileName) {
  const std::string extension = LowerAscii(ExtractFileExt(fileName));
  // Any other extension, including .svg or none, counts as JPEG.
  return extension == ".gif" ? kFactoryGif : extension == ".png" ? kFactoryPng : kFactoryJpeg;
}

bool HasWebImageExtension(const std::string& fileName) {
  const std::string extension = LowerAscii(ExtractFileExt(fileName));
  return extension == ".jpeg" || extension == ".jpg" || extension == ".gif" || extension == ".png" ||
         extension == ".svg";
}

bool MeetsJpegRule(const std::string& fileName, bool jpegOnly) {
  const std::string extension = LowerAscii(ExtractFileExt(fileName));
  // Without jpegOnly every file passes.
  return extension == ".jpeg" || extension == ".jpg" || !jpegOnly;
}

std::string FileSizeText(const std::string& fileName) {
  char text[32];
  // 1536 bytes are shown as 1.5 with the unit.
  std::snprintf(text, sizeof text, "%2.1f kB", static_cast<double>(FileSizeOf(fileName)) / 1024.0);
  return text;
}

std::string StoreFactoryOutput(const FactoryOutputRequest& request) {
  const std::string& folder = request.tempFolder;
  try {
    // The folder must exist before names are sought and files copied into it. The error is turned
    // into a message here, so callers only see the empty result.
    EnsureFolder(folder);
  } catch (const FileError& error) {
    ShowMessage("The picture could not be stored: " + std::string(error.what()), kIconError);
    return {};
  }
  // With a pop picture the main one takes the prefix, leaving the plain name to the pop: base name
  // "photo" gives t_photo.jpg and photo.jpg.
  const std::string prefix = request.makePop ? "t_" : "";
  std::string baseName = request.baseName;
  std::string mainFile;
  if (request.useSourceMain && HasWebImageExtension(FileNameOf(request.sourceFile))) {
    std::string extension = ExtractFileExt(request.sourceFile);
    // Only .jpeg is rewritten; other extensions keep their spelling and case.
    if (LowerAscii(extension) == ".jpeg") extension = ".jpg";
    const std::string name = CleanName(RemoveFileExt(FileNameOf(request.sourceFile))) + extension;
    mainFile = GetUniqueFileName(folder, prefix + name, "_");
    if (!PlaceResult(request.sourceFile, mainFile)) return {};
  } else {
    baseName = CleanName(baseName);
    const std::string extension = FactoryExtension(request.mainKind);
    const std::string work = folder + "temp_main" + extension;
    mainFile = GetUniqueFileName(folder, prefix + baseName + extension, "_");
    if (!PlaceResult(work, mainFile)) return {};
    // Deleted only after a successful copy, so a failed one leaves the work file in place.
    DeleteFiles(work);
  }
  std::string popFile;
  if (request.makePop) {
    // A pop picture of the SVG kind is looked up and stored as .jpg.
    const std::string extension = FactoryExtension(request.popKind == kFactorySvg ? kFactoryJpeg : request.popKind);
    popFile = GetUniqueFileName(folder, baseName + extension, "_");
    const bool fromSource = request.useSourcePop && HasWebImageExtension(FileNameOf(request.sourceFile));
    const std::string work = folder + "temp_pop" + extension;
    if (!PlaceResult(fromSource ? request.sourceFile : work, popFile)) return {};
    // Runs even when the source file was copied, so no old work file stays behind.
    DeleteFiles(work);
  }
  const std::string mainName = FileNameOf(mainFile);
  // Tested first, so it wins even when a pop file was made. The order is pop, main, extra:
  // "photo.jpg|t_photo.jpg|" plus the extra text, or "photo.jpg||" for a main picture alone.
  if (request.sameFile) return mainName + "|" + mainName + "|" + request.extra;
  if (!popFile.empty()) return FileNameOf(popFile) + "|" + mainName + "|" + request.extra;
  return mainName + "||";
}

}  // namespace vlm
