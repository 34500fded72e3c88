/*
 * Downloads one URL into a file and reports the outcome as a number. The target folder is made and
 * an old file removed before the transfer; the body then streams into an atomic writer, whose
 * commit puts the file in place only after a successful answer. Last, a picture answer is renamed
 * to match its content type, so callers that need the real path must read savedAs.
 */
#include "templates/core/download/http_file_get.h"

#include <cmath>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/net/http_client.h"

namespace vlm {
namespace {

constexpr long kStallSeconds = 120;

// The extension a picture answer is stored with; "" keeps the name asked for.
std::string PictureExtension(const std::string& contentType) {
  // Parameters behind the ";" are cut off: "image/jpeg; charset=x" is compared as "image/jpeg".
  const std::string type = LowerAscii(Trim(contentType.substr(0, contentType.find(';'))));
  if (type == "image/gif") return "gif";
  if (type == "image/jpeg") return "jpg";
  if (type == "image/bmp") return "bmp";
  return "";
}

std::string WithExtension(const std::string& fileName, const std::string& ext) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  // A dot before the last slash belongs to a folder: "a.b/file" becomes "a.b/file.gif", not
  // "a.gif".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName + "." + ext;
  return fileName.substr(0, dot + 1) + ext;
}

}  // namespace

int HttpGetToFile(const HttpFileRequest& request, std::string* savedAs) {
  if (savedAs) savedAs->clear();
  try {
    EnsureFileFolder(request.fileName);
  } catch (const std::exception&) {
    return -1;
  }
  DeleteFiles(request.fileName);
  // -1 is no percent value, so the first report of 0 gets through; after that a repeated percent
  // is dropped.
  int shown = -1;
  const auto report = [&](int percent) {
    if (percent == shown) return;
    shown = percent;
    if (request.onProgress) request.onProgress(percent);
  };
  report(0);

  AtomicFileWriter file(request.fileName);
  net::DownloadOptions options;
  options.post = !request.useGet;
  options.stallTimeoutSeconds = kStallSeconds;
  options.allowedProtocols = "http,https";
  options.progress = [&](long long received, long long total) {
    // A total of 0 or less gives no percentage and must not be divided by. With 512 of 2048 bytes
    // received, 25 is reported.
    if (total > 0) report(static_cast<int>(std::lround(100.0 * static_cast<double>(received) / total)));
    return !(request.stopRequested && request.stopRequested());
  };
  const net::DownloadResult result = net::Download(
      request.url,
      [&](const char* data, std::size_t size) {
        return file.Append({data, size});
      },
      options);
  // An error answer keeps its status, such as 404; a failure without one gives -1. The writer is
  // not committed in either case.
  if (!result.ok) return result.status >= 400 ? static_cast<int>(result.status) : -1;
  if (file.Commit() != AtomicWriteResult::kWritten) return -1;

  std::string stored = request.fileName;
  if (const std::string ext = PictureExtension(result.contentType); !ext.empty()) {
    stored = WithExtension(request.fileName, ext);
    // The rename has to follow the commit, as the file does not stand under its requested name
    // before. It is skipped when the extension already fits.
    if (stored != request.fileName && !ShellRenameFile(request.fileName, stored)) return -1;
  }
  if (savedAs) *savedAs = stored;
  return 0;
}

}  // namespace vlm
