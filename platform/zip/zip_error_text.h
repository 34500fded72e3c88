// The text of a libzip error code.
#pragma once
#include <string>

namespace vlm::zip {

std::string ErrorText(int libzipError);

}  // namespace vlm::zip
