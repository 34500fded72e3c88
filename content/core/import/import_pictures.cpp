/*
 * Turns a picture address from HTML into a file inside the import folder and loads it as a
 * graphic. LocalFileOf does the deciding: it works on the address text and returns "" for whatever
 * it refuses, and Load goes on from there through format, letter case, reader and probe, giving
 * nothing at the first step that fails. SetImportFolder has to be called first, because with no
 * folder every address is refused. LocalPicturePath shares the address parsing but only names a
 * path, without tying it to the folder.
 */
#include "content/core/import/import_pictures.h"

#include <filesystem>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// "http:", "data:", "mailto:" ...: letters, then letters, digits, "+", "-" or
// "." up to ":". One letter is a drive, which counts as well.
bool PictureHasScheme(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = address[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // The first character must be a letter, so "3d:x.png" has no scheme.
    if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return false;
  }
  return true;
}

// The path of a "file:" URL ("file:///p", "file://localhost/p", "file:/p");
// "" for one that names another host.
std::string FileUrlPath(std::string_view url) {
  // Skips "file:", which callers have already matched in any letter case.
  std::string_view rest = url.substr(5);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !SameTextAscii(host, "localhost")) return "";
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  // Decoding comes last, so an encoded "/" cannot shift the border between host and path.
  return UrlDecode(rest);
}

}  // namespace

ImportPictureReader::ImportPictureReader(richdoc::PictureSizeProbe probe, FileReader reader)
    : probe_(std::move(probe)), reader_(reader ? std::move(reader) : FileReader(ReadRegularFile)) {}

// The folder is stored absolute, normalised and with a trailing slash, because LocalFileOf appends
// relative paths to it directly and compares absolute ones with it.
void ImportPictureReader::SetImportFolder(const std::string& folder) {
  folder_ =
      folder.empty() ? "" : IncludeTrailingSlash(fs::absolute(ToSlashPath(folder)).lexically_normal().generic_string());
}

std::string ImportPictureReader::LocalFileOf(std::string_view address) const {
  if (folder_.empty()) return "";
  const std::string text = ToSlashPath(Trim(address));
  std::string path;
  if (StartsTextAscii(text, "file:")) {
    path = FileUrlPath(text);
    if (path.empty() || path.front() != '/') return "";
  } else if (PictureHasScheme(text) || text.starts_with("//")) {
    return "";
  } else {
    // Slashes are converted again because decoding can bring new backslashes: "%5C" becomes "\".
    path = ToSlashPath(UrlDecode(text));
  }
  if (path.empty()) return "";
  if (path.front() != '/') {
    const std::string entry = SafeEntryPath(path);
    return entry.empty() ? "" : folder_ + fs::path(entry).lexically_normal().generic_string();
  }
  // For the folder "/site/", "/site/img/a.png" gives "img/a.png" and is accepted, while
  // "/other/a.png" gives "../other/a.png" and is refused. "." is the folder itself, which is no
  // picture.
  const fs::path inside = fs::path(path).lexically_normal().lexically_relative(ExcludeTrailingSlash(folder_));
  if (inside.empty() || *inside.begin() == ".." || inside == ".") return "";
  return folder_ + inside.generic_string();
}

std::optional<richdoc::Graphic> ImportPictureReader::Load(std::string_view address) const {
  const std::string file = LocalFileOf(address);
  if (FileNameOf(file).empty()) return std::nullopt;
  richdoc::Graphic graphic;
  // The format is settled before any reading, so a file with an unknown extension is never opened.
  graphic.format = richdoc::GraphicFormatOfExtension(fs::path(file).extension().string());
  if (graphic.format.empty()) return std::nullopt;
  // Pages written on other systems may spell a name in another letter case.
  const std::string found = FindPathNoCase(file);
  // If no spelling is found on disk, the reader still gets the original path, since a reader
  // passed to the constructor need not use the disk.
  auto bytes = reader_(found.empty() ? file : found, kMaxPictureBytes);
  if (!bytes) return std::nullopt;
  graphic.bytes = std::move(*bytes);
  // Without a probe the picture is accepted and its width and height keep their defaults.
  if (probe_ && !probe_(graphic.bytes, graphic.format, graphic.width, graphic.height)) return std::nullopt;
  return graphic;
}

std::string LocalPicturePath(std::string_view address) {
  const std::string text = ToSlashPath(Trim(address));
  std::string path;
  if (StartsTextAscii(text, "file:"))
    path = FileUrlPath(text);
  else if (!PictureHasScheme(text) && !text.starts_with("//"))
    path = UrlDecode(text);
  return path.starts_with('/') ? path : "";
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::uintmax_t maxBytes) {
  std::error_code error;
  // error is tested last, when it holds the outcome of file_size, so a size that cannot be read
  // also refuses the file.
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > maxBytes || error) return std::nullopt;
  // The file can vanish or be locked after the checks above; that too ends as nothing instead of
  // an exception.
  try {
    return LoadBinaryFile(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace vlm
