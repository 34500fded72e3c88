// The largest picture the program makes from sizes it reads: a template's
// style sheet, a movie's header, a text image's settings. One such size
// could otherwise ask for gigabytes, or overflow the arithmetic before the
// picture is even made. A picture file read may declare as many pixels in
// all, whatever its sides.
#pragma once
#include <cstdint>
#include <string>

namespace vlm {

inline constexpr std::int64_t kMaxPictureSide = 16384;
// 64 Mi pixels: 256 MiB at four bytes a pixel.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 26;

// "" when a picture of width × height pixels is within the limits; else what
// is wrong with it, for a message ("30000 x 30000 pixels is larger than ...").
std::string PictureSizeProblem(std::int64_t width, std::int64_t height);

// Throws PictureError naming `file` ("<what>: <problem>") for a size
// PictureSizeProblem refuses, before any memory is taken for the picture.
void CheckPictureSize(std::int64_t width, std::int64_t height, const std::string& file, const std::string& what);

}  // namespace vlm
