// The one error the picture routines raise: the file and what went wrong.
#pragma once
#include <stdexcept>
#include <string>

namespace vlm {

class PictureError : public std::runtime_error {
 public:
  // `what` reads "picture <file>: <reason>", or only the reason without a file.
  PictureError(const std::string& file, const std::string& reason);
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace vlm
