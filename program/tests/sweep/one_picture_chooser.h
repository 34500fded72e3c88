// The picture chooser the screen-fit checks answer with: one picture of
// their own, so the dialogs a chosen picture opens (Scale & Crop and those
// behind its buttons) are measured too.
#pragma once

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "site/core/ports/project_ports.h"

namespace vlm::testing {

class OnePictureChooser final : public PictureChooser {
 public:
  // Writes a 400×300 picture at File; Written() tells whether it could.
  explicit OnePictureChooser(std::string file) : file_(std::move(file)) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    written_ = picture.save(QString::fromStdString(file_));
  }
  bool Written() const { return written_; }
  std::string SelectPictureFile(const std::string&) override { return file_; }
  std::vector<std::string> SelectPictureFiles(const std::string&) override { return {file_}; }

 private:
  std::string file_;
  bool written_ = false;
};

}  // namespace vlm::testing
