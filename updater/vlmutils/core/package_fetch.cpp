/*
 * Works through an update list line by line: skips what is installed, fetches the rest into the
 * downloads folder and checks each file before it counts. A failure is recorded in the outcome and
 * the loop goes on with the next line. The caller's installed list grows in memory only; saving it
 * is left to the caller.
 */
#include "updater/vlmutils/core/package_fetch.h"

#include <algorithm>
#include <chrono>

#include "foundation/core/archives/zip_verify.h"
#include "foundation/core/files/identity/file_digest.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/url_download.h"
#include "foundation/core/web/webtext_url.h"
#include "updater/vlmutils/core/service_transfer.h"
#include "updater/vlmutils/core/update_list.h"

namespace vlm::update {
namespace {

// The whole line is compared, not just the name: "a.zip|2|500|" is not covered by an installed
// "a.zip|1|500|", so a new version or size leads to a new download.
bool Installed(const std::vector<std::string>& installed, const std::string& line) {
  return std::any_of(installed.begin(), installed.end(),
                     [&](const std::string& known) { return SameTextAscii(known, line); });
}

// Why the file at `target` cannot be the package; "" when it can.
std::string PackageFault(const PackageLine& package, const std::string& target, bool fetched) {
  // The checks run from cheap to costly: presence, size, digest, then the archive itself. The
  // first one that fails gives the text.
  if (!fetched || !IsFile(target)) return "file: " + package.name + " not downloaded";
  const std::int64_t size = FileSizeOf(target);
  // A listed 500 against a file of 498 bytes is a fault, and a listed -1 takes any length above
  // zero. A size field that could not be read is 0 and so fails here for every file.
  if (size <= 0 || (package.size != kAnySize && package.size != size))
    return "file: " + package.name + " required filesize: " + std::to_string(package.size) +
           " actual size: " + std::to_string(size);
  try {
    // The size has already passed, so a false result here means the digest differs. The file is
    // hashed only when the line gives a check value.
    if (!MatchesPackage(package, size, [&] { return FileSha256Hex(target); }))
      return "file: " + package.name + " check value does not match the update list";
  } catch (const FileError& e) {
    return "file: " + package.name + " cannot be read: " + e.what();
  }
  std::string damage;
  if (!VerifyZipArchive(target, &damage)) return "file: " + package.name + " is no whole package: " + damage;
  return "";
}

}  // namespace

// Only the member name is encoded here; `query` is appended as it is, so callers encode the values
// they put into it.
std::string ServiceRequestUrl(const DownloaderSettings& settings, const std::string& query) {
  return settings.serviceUrl + "/member/user_licenses3.php?qz_username=" + PercentEncode(settings.memberName, "-._~") +
         "&" + query;
}

void DownloadPackages(const std::string& programFolder, const DownloaderSettings& settings,
                      const std::vector<std::string>& listLines, std::vector<std::string>& installed,
                      StatusPoster& status, UpdateRunOutcome& outcome) {
  for (const std::string& line : listLines) {
    if (line.empty() || Installed(installed, line)) continue;
    const PackageLine package = ParsePackageLine(line);
    // Added before the fetch, so names of failed packages are in the list too. Conclude in
    // update_run.cpp writes it out only when none failed.
    outcome.fetchedNames += package.name + "|";
    status.Post("<caption>Vellomar 4 .... downloading update [" + package.name + "]");

    // The name becomes a file of downloads/: one plain name, nothing else.
    const bool plainName = IsSingleEntryName(package.name) && package.name.find('|') == std::string::npos;
    // For a refused name the target is just the folder. It must not be fetched to or deleted,
    // which is why those steps ask for plainName again.
    const std::string target = programFolder + "downloads/" + (plainName ? package.name : "");
    bool fetched = false;
    if (plainName) {
      DeleteFiles(target);
      const std::string query = "update_file=" + PercentEncode(package.name, "-._~");
      fetched = FetchFromService(ServiceRequestUrl(settings, query), target, settings).ok;
    }
    const std::string fault =
        plainName ? PackageFault(package, target, fetched) : "file: " + package.name + " not downloaded";
    if (!fault.empty()) {
      // A file that is not the package is never left for the unpacker.
      if (plainName) DeleteFiles(target);
      outcome.errors += fault + "\r\n";
      ++outcome.failed;
      status.Post("<caption>Vellomar 4 error: " + fault + "\r\n");
      // Leaves the error text standing for five seconds before the next status replaces it.
      appClock().Sleep(std::chrono::milliseconds(5000));
      continue;
    }
    ++outcome.downloaded;
    // Because the line counts as installed from here on, a second copy of it later in the same
    // list is skipped.
    installed.push_back(line);
    status.Post("<caption>Vellomar 4 [" + package.name + "] ... downloaded!");
  }
}

}  // namespace vlm::update
