/*
 * Answers whether a folder is writable through one replaceable function, kept in a static that
 * starts as the access check.
 */
#include "foundation/core/files/folders/folder_writable.h"

#include <unistd.h>

namespace vlm {
namespace {

bool CanWrite(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

std::function<bool(const std::string&)>& WritableTest() {
  static std::function<bool(const std::string&)> test = CanWrite;
  return test;
}

}  // namespace

bool IsFolderWritable(const std::string& folder) { return WritableTest()(folder); }

void SetFolderWritableTest(std::function<bool(const std::string&)> test) {
  // Calling an empty std::function throws, so the real check takes its place.
  WritableTest() = test ? std::move(test) : std::function<bool(const std::string&)>(CanWrite);
}

}  // namespace vlm
