// The MD5 digest of a text as 32 lower-case hexadecimal digits, as PHP's
// md5() gives it: for check values a page script compares, never for
// protecting anything.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

std::string MD5Hex(std::string_view text);

}  // namespace vlm
