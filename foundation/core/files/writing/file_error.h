// The one error the file routines raise: what failed and on which path.
#pragma once
#include <stdexcept>
#include <string>

namespace vlm {

class FileError : public std::runtime_error {
 public:
  // `what` reads "<action> (<path>): <reason>", e.g. "cannot write file (/x/a.txt): No space left on device".
  FileError(const std::string& action, const std::string& path, const std::string& reason);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A FileError whose reason is the text of the C library's errno value.
[[noreturn]] void ThrowFileError(const std::string& action, const std::string& path, int errorNumber);

}  // namespace vlm
