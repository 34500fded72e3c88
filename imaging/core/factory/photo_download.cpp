/*
 * Turns the address of a picked picture into a file name and fetches the picture under that name,
 * giving an empty text when either step fails.
 */
#include "imaging/core/factory/photo_download.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/product_links.h"
#include "foundation/core/web/url_download.h"

namespace vlm {

// The test is case-sensitive and matches anywhere in the title.
bool IsPickedPictureTitle(const std::string& title) { return title.find(".jpg") != std::string::npos; }

std::string PickedPictureFileName(const std::string& url) {
  if (!IsWebAddress(url)) return {};
  std::string path = url.substr(url.find("//") + 2);
  // The query goes before the last slash is sought: in "host/a/b.jpg?w=1/2" that slash would
  // otherwise give "2" instead of "b.jpg".
  path = path.substr(0, path.find_first_of("?#"));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};  // a host without a path names no picture
  const std::string name = path.substr(slash + 1);
  const std::string extension = LowerAscii(ExtractFileExt(name));
  const bool picture = extension == ".jpg" || extension == ".jpeg" || extension == ".gif" || extension == ".png";
  return picture && IsSingleEntryName(name) && name.find('\\') == std::string::npos ? name : std::string();
}

std::string DownloadPickedPicture(const std::string& url, const std::string& folder) {
  const std::string name = PickedPictureFileName(url);
  if (name.empty() || !IsFolder(folder)) return {};
  // The folder must end in a separator, as the name is simply appended.
  const std::string file = folder + name;
  // An existing file is matched by name alone and saves the download.
  if (IsFile(file)) return file;
  net::DownloadOptions options;
  options.allowedProtocols = "http,https";
  options.totalTimeoutSeconds = 300;
  return FetchUrlToFile(url, file, options).ok ? file : std::string();
}

}  // namespace vlm
