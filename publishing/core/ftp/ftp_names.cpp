/*
 * Sorts files by name alone for the FTP upload, without opening them: which name a partial copy
 * gets, which files are the live site's data, and which go as text.
 */
#include "publishing/core/ftp/ftp_names.h"

#include <cstdlib>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// The result keeps its dot and is lower case: "A.HTM" gives ".htm", a name without a dot "".
std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : LowerAscii(name.substr(dot));
}

}  // namespace

std::string PartialUploadName(const std::string& name) { return name + ".vlm-part"; }

bool IsFtpDataFile(const std::string& path) {
  return FileFolderOf(path) == "vlm_data/" && FindAsciiNoCase(FileNameOf(path), ".vlm.php") != std::string::npos;
}

// "12.xml" and "007.xml" pass; "0.xml", "-1.xml" and ".xml" do not. A number too long for the type
// is capped at its maximum, so it still counts as above 0.
bool IsNumberedXml(const std::string& name) {
  if (ExtensionOf(name) != ".xml") return false;
  const std::string stem = name.substr(0, name.size() - 4);
  if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos) return false;
  return std::strtoll(stem.c_str(), nullptr, 10) > 0;
}

bool IsAsciiUpload(const std::string& name, const std::string& asciiUploadExt) {
  const std::string extension = ExtensionOf(name);
  const std::string list = ".htm|.html|.txt|.text|.ini|.css|.wml|" + LowerAscii(asciiUploadExt);
  size_t start = 0;
  for (;;) {
    const size_t end = list.find('|', start);
    // Whole fields are compared, so ".htm" does not match ".ht".
    if (Trim(list.substr(start, end == std::string::npos ? std::string::npos : end - start)) == extension) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

}  // namespace vlm
