/*
 * Checks a name byte by byte, as unsigned values, so that UTF-8 bytes above 127 pass.
 */
#include "foundation/core/files/folders/folder_name.h"

namespace vlm {

bool IsPlainFolderName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || code < 32 || code == 127) return false;
  }
  return true;
}

}  // namespace vlm
