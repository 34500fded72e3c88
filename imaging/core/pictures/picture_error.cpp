/*
 * Builds the message once and keeps the file name separately for callers.
 */
#include "imaging/core/pictures/picture_error.h"

namespace vlm {

PictureError::PictureError(const std::string& file, const std::string& reason)
    : std::runtime_error(file.empty() ? reason : "picture " + file + ": " + reason), file_(file) {}

}  // namespace vlm
