// Reading and writing picture files. The format of a file read is told by its
// content, never by its name. Every file is written through the atomic writer
// and only when its bytes change, so an unchanged picture keeps its file time;
// encoding is deterministic for that reason.
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"
#include "imaging/core/pictures/picture_limits.h"

namespace vlm {

enum class PictureFormat { kPng, kJpeg, kGif, kGif16, kBmp };

// The format name ("png", "jpeg", "gif", "bmp", "ico") the bytes begin
// with, or nullptr for anything else.
const char* SniffPictureFormat(const std::string& bytes);

// PNG, JPEG, GIF (its first frame), BMP or ICO. Throws PictureError naming
// the file when it is missing, unreadable, truncated, not a picture or
// declares more than kMaxPicturePixels (before any memory is taken for it).
Picture LoadPicture(const std::string& fileName);
// The same for bytes in memory; `fileName` only names them in errors.
Picture DecodePicture(const std::string& bytes, const std::string& fileName);
// Width and height from the file's header; false when it is no readable picture.
bool ReadPictureSize(const std::string& fileName, int& width, int& height);

// The file bytes of a picture. JPEG quality runs from 1 to 100; GIF keeps at
// most 256 colours (16 with kGif16). An empty picture throws PictureError.
std::string EncodePicture(const Picture& picture, PictureFormat format, int jpegQuality = 90);

// Encodes and writes the file; true when it was written, false when it held
// those bytes already. Throws PictureError naming the file (the old file is
// then kept).
bool SavePicture(const Picture& picture, const std::string& fileName, PictureFormat format, int jpegQuality = 90);

// Writes encoded picture bytes (atomically, only when they change), creating
// the file's folder when missing; true when written. Throws PictureError naming the file.
bool SavePictureBytes(const std::string& fileName, const std::string& bytes);

// ".gif" as GIF, ".png" as PNG, any other extension as JPEG at the quality
// (extensions compared without regard to case).
PictureFormat FormatForExtension(const std::string& fileName);
bool SavePictureByExtension(const std::string& fileName, const Picture& picture, int jpegQuality);

}  // namespace vlm
