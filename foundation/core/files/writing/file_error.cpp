/*
 * Builds the error text from action, path and reason, and keeps the path apart so a handler need
 * not parse it.
 */
#include "foundation/core/files/writing/file_error.h"

#include <cstring>

namespace vlm {

FileError::FileError(const std::string& action, const std::string& path, const std::string& reason)
    : std::runtime_error(action + " (" + path + "): " + reason), path_(path) {}

void ThrowFileError(const std::string& action, const std::string& path, int errorNumber) {
  throw FileError(action, path, std::strerror(errorNumber));
}

}  // namespace vlm
