// The names pictures take when HTML is imported.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "htmlimport_" + the file name of `src` without its extension (every
// character but letters, digits, blank and "-" made "_") + the extension,
// at most 15 characters: "pics/Photo 1.JPG" gives "htmlimport_Photo 1.JPG".
std::string ImportPictureName(std::string_view src);

}  // namespace vlm
