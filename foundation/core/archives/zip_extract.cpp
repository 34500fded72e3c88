/*
 * Extracts an archive in two passes: a plan that checks the entries and picks the wanted ones,
 * then the writing of that plan. The public functions differ in the ExtractJob they fill, above
 * all in its `wanted` filter, and Extraction runs the job. Opening and planning come before the
 * destination folder is made, so a refused archive leaves the disk untouched. Failures pass
 * through one place, which shows a message or stays silent as the job says and gives false.
 */
#include "foundation/core/archives/zip_extract.h"

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/paths/wildcard.h"
#include "foundation/core/archives/zip_progress.h"
#include "foundation/core/archives/zip_verify.h"
#include "platform/zip/archive_reader.h"

namespace vlm {
namespace {

// `wanted` has no default and must be set, since the plan calls it for the entries it has checked.
struct ExtractJob {
  std::string archive;
  std::string destFolder;
  std::string password;
  bool report = false;  // failures go to the message sink
  bool showProgress = false;
  std::string caption;
  std::function<bool(const zip::EntryInfo&, const std::string& path)> wanted;
};

// `info` points into the reader's entry list, so a plan must not outlive its reader. Extract keeps
// both as locals.
struct PlannedEntry {
  const zip::EntryInfo* info;
  std::string path;  // below the destination, "/" between folders
};

class Extraction {
 public:
  explicit Extraction(const ExtractJob& job) : job_(job) {}

  // Answers true or false whatever happens; nothing escapes to the caller.
  bool Run() {
    try {
      return Extract();
    } catch (const FileError& e) {
      return Fail(e.what());
    } catch (const std::bad_alloc&) {
      return Fail("Not enough memory to extract " + job_.archive + ".");
    }
  }

 private:
  bool Extract() {
    std::string error;
    auto reader = zip::ArchiveReader::Open(job_.archive, &error);
    if (!reader) return Fail("Cannot open the archive " + job_.archive + ": " + error);
    std::vector<PlannedEntry> plan;
    if (!Plan(*reader, plan)) return false;

    const std::string dest = IncludeTrailingSlash(ToSlashPath(job_.destFolder));
    ZipProgress progress(job_.showProgress, job_.caption);
    EnsureFolder(dest);
    // The total counts the unpacked sizes of the planned entries, matching the unpacked bytes that
    // Write reports as they arrive.
    std::uint64_t total = 0;
    for (const PlannedEntry& e : plan) total += e.info->size;
    progress.AnnounceTotal(total);
    // The first failure ends the run; entries written before it stay on disk.
    for (const PlannedEntry& e : plan)
      if (!Write(*reader, e, dest, progress)) return false;
    return true;
  }

  // Checks every entry before anything is written and picks the wanted ones.
  bool Plan(const zip::ArchiveReader& reader, std::vector<PlannedEntry>& plan) {
    for (const zip::EntryInfo& e : reader.entries()) {
      // The path is empty for a name that cannot be used, so it must not be used before the check
      // below. That check also comes before `wanted`: a bad entry refuses the archive even if the
      // mask would have passed it over.
      const std::string path = SafeEntryPath(e.name);
      if (!IsSafeArchiveEntry(e))
        return Fail("The archive " + job_.archive + " holds the entry \"" + e.name +
                    "\", which could write outside the destination folder; nothing was extracted.");
      if (job_.wanted(e, path)) plan.push_back({&e, path});
    }
    return true;
  }

  // Creates a folder or streams one file to its place. A recorded mode is cut to its permission
  // bits, so 04755 becomes 0755, and a mode of 0 counts as none recorded.
  bool Write(const zip::ArchiveReader& reader, const PlannedEntry& e, const std::string& dest, ZipProgress& progress) {
    const std::string target = dest + e.path;
    if (e.info->isDirectory) {
      EnsureFolder(target);
      return true;
    }
    const size_t slash = target.rfind('/');
    // An archive need not list a folder before the files in it, so the parent is made here:
    // "out/en/a.htm" needs "out/en/".
    EnsureFolder(target.substr(0, slash + 1));
    // Each entry streams into a temporary beside its target, so a large entry
    // never sits in memory and a failed one leaves the old file whole.
    // Bits the archive records are kept, less the umask, as for any new file.
    AtomicFileWriter file(target,
                          e.info->unixMode != 0 ? std::optional<mode_t>(e.info->unixMode & 0777) : std::nullopt);
    std::string error;
    const bool read = reader.Read(
        *e.info, job_.password,
        [&](const char* data, std::size_t size) {
          progress.AddDone(size);
          return file.Append(std::string_view(data, size));
        },
        &error);
    // A read can fail because of the archive or because Append refused the data. No error number
    // in the writer means the archive is at fault; otherwise control goes on to the Commit check,
    // which reports the target and the system's reason.
    if (!read && file.ErrorNumber() == 0)
      return Fail("Cannot extract " + e.info->name + " from " + job_.archive + ": " + error);
    if (file.Commit() != AtomicWriteResult::kWritten)
      return Fail("Cannot write " + target + ": " + std::strerror(file.ErrorNumber()));
    return true;
  }

  bool Fail(const std::string& message) {
    if (job_.report) ShowMessage(message);
    return false;
  }

  // A reference, so the job must live until Run returns; both callers keep it as a local.
  const ExtractJob& job_;
};

}  // namespace

bool UnzipAll(bool showProgress, const std::string& archive, const std::string& destFolder, const std::string& caption,
              const std::string& password, const std::string&) {
  ExtractJob job;
  job.archive = archive;
  job.destFolder = destFolder;
  job.password = password;
  // One flag drives both settings: without the display, a failure shows up in the return value
  // alone.
  job.report = showProgress;
  job.showProgress = showProgress;
  job.caption = caption;
  job.wanted = [](const zip::EntryInfo&, const std::string&) { return true; };
  return Extraction(job).Run();
}

bool UnzipFiles(const std::string& archive, const std::string& fileSpec, const std::string& destFolder,
                const std::string&) {
  const std::string mask = ToSlashPath(fileSpec);
  const bool wholePath = mask.find('/') != std::string::npos;
  ExtractJob job;
  job.archive = archive;
  job.destFolder = destFolder;
  job.wanted = [&](const zip::EntryInfo& e, const std::string& path) {
    // Folder entries are left out, as Write makes the folders that matching files need. A mask
    // that matches nothing still gives true.
    if (e.isDirectory) return false;
    return MatchesMask(wholePath ? path : FileNameOf(path), mask);
  };
  return Extraction(job).Run();
}

}  // namespace vlm
