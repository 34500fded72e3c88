// What the image factory leaves for its openers: the output kinds, the
// rules on which files may stand as a result, and the result files placed
// under free names in the temp images folder.
#pragma once
#include <string>

namespace vlm {

// The index of the output kind list ("JPEG", "GIF", "PNG", "SVG").
enum FactoryKind : int { kFactoryJpeg = 0, kFactoryGif = 1, kFactoryPng = 2, kFactorySvg = 3 };

// ".jpg", ".gif", ".png" or ".svg"; "" for any other kind.
std::string FactoryExtension(int kind);
// The kind a file of this name is saved as: GIF for ".gif", PNG for ".png",
// else JPEG (any letter case).
int FactoryKindForFile(const std::string& fileName);

// True when the lower-cased extension is ".jpeg", ".jpg", ".gif", ".png" or
// ".svg": a file a page can show as it is.
bool HasWebImageExtension(const std::string& fileName);
// True for a JPEG name (".jpg", ".jpeg"), or for any name when not JpegOnly.
bool MeetsJpegRule(const std::string& fileName, bool jpegOnly);
// The file's size as "1.5 kB" (one decimal); "0.0 kB" for a missing file.
std::string FileSizeText(const std::string& fileName);

struct FactoryOutputRequest {
  bool sameFile = false;
  std::string baseName{};    // the result's name without extension
  std::string sourceFile{};  // the picture the user chose
  std::string tempFolder{};  // the project's temp images folder, ending in "/"
  int mainKind = kFactoryJpeg;
  int popKind = kFactoryJpeg;
  bool makePop = false;
  bool useSourceMain = false;  // the source may stand as the main result
  bool useSourcePop = false;
  std::string extra{};
};

// Copies the result files ("temp_main" + extension, "temp_pop" + extension,
// or the source itself where it may stand) to free names in the temp folder
// (apostrophes dropped, other characters than letters, digits and "_" made
// "_", "_1", "_2" … on collisions) and deletes the work files. Gives the
// names without folder: "main||", "pop|main|extra", or with SameFile
// "main|main|extra". A missing work file or a failed copy gives "" after a
// message naming the file; callers treat that as cancelled.
std::string StoreFactoryOutput(const FactoryOutputRequest& request);

}  // namespace vlm
