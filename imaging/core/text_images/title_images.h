// Title pictures of the site name and slogan: text layers with alpha (shadow,
// opacity, reflection), cached per project, laid over the title background.
#pragma once
#include <string>

namespace vlm {

struct TitleImageRequest {
  std::string projectFolder{};   // ending with "/"
  std::string templateFolder{};  // ending with "/"
  bool useCache = false;         // take the layers of the title number from the project's cache
  int number = 0;
  std::string outputFile{};
  std::string settings{}, settings2{};  // title and slogan
  std::string workFile{};               // a ".gif" name; the layers are written beside it
  std::string text{}, text2{};          // UTF-8
  int charset = 0;
  bool singleLine = true, frameText = false;
};

// Writes the title into OutputFile: over the background picture (GIF for a
// ".gif" output, else JPEG), or as a transparent PNG for the background
// "title.png". Throws PictureError.
void MakeTitleImage(const TitleImageRequest& request);

}  // namespace vlm
