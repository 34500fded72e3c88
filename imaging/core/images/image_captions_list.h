// Captions, rotations and links the user gave source pictures in the images
// wizard, kept across sessions in the program's "data/image_captions.txt":
// a line per picture, "source path|caption|rotation|link|". The caption is
// stored with every character but letters, digits and "_" as "%" and two hex
// digits, in the page's 8-bit text.
#pragma once
#include <string>
#include <vector>

namespace vlm {

constexpr const char* kImageCaptionsFile = "image_captions.txt";

class ImageCaptionsList {
 public:
  ImageCaptionsList() = default;
  explicit ImageCaptionsList(std::string fileName);

  void Load();
  // Writes the file atomically; a failed write is reported through the
  // message sink and gives false.
  bool Save() const;

  // The stored caption decoded; "" when the picture has none.
  std::string Caption(const std::string& source) const;
  // 0 to 3 for 0, 90, 180 and 270 degrees.
  int Rotation(const std::string& source) const;
  std::string Link(const std::string& source) const;

  // A picture gets a line only once it has a caption or a rotation; a link
  // is kept only for a picture that has a line.
  void SetCaption(const std::string& source, const std::string& caption);
  void SetRotation(const std::string& source, int rotation);
  void SetLink(const std::string& source, const std::string& link);

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  int LineOf(const std::string& source) const;  // -1 when none
  std::string StoredField(const std::string& source, int n) const;
  void SetStoredField(const std::string& source, int n, const std::string& value, bool mayAddLine);

  std::string fileName_;
  std::vector<std::string> lines_;
};

}  // namespace vlm
