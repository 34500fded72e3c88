/*
 * Turns file specs into a list of disk files with their entry names and hands that list to one
 * archive writer. Both public functions split their specs into folder and mask, gather matches
 * through CollectFiles, then pass them to AddToArchive, which adds the files and commits last.
 * Failures there go to the message sink and come back as false. ZipAddFiles also drives a progress
 * display, whose byte total is announced before the commit.
 */
#include "foundation/core/archives/zip_compress.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/paths/wildcard.h"
#include "foundation/core/archives/zip_progress.h"
#include "platform/zip/archive_writer.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// `size` is read when the file is found and serves the progress total alone.
struct FileToAdd {
  std::string source;
  std::string entryName;
  std::uint64_t size = 0;
};

// The files of `folder` whose names match `mask`, sorted; with `recurse` also
// those of every folder below. Entry names are the paths relative to `root`.
void CollectFiles(const std::string& root, const std::string& folder, const std::string& mask, bool recurse,
                  std::vector<FileToAdd>& files) {
  // The filesystem calls here take `ec`, so a folder that cannot be read ends the walk instead of
  // throwing. A start that is not a folder adds no files.
  std::error_code ec;
  // An empty root means the current folder. Entry names are worked out from the path text alone,
  // so `folder` must be spelled with the same beginning as `root`: "site/en/a.htm" below "site/"
  // becomes "en/a.htm".
  const fs::path base = root.empty() ? fs::path(".") : fs::path(root);
  const fs::path start = folder.empty() ? fs::path(".") : fs::path(folder);
  if (!fs::is_directory(start, ec)) return;
  std::vector<fs::path> found;
  auto consider = [&](const fs::directory_entry& e) {
    if (e.is_regular_file(ec) && MatchesMask(e.path().filename().string(), mask)) found.push_back(e.path());
  };
  if (recurse) {
    for (auto it = fs::recursive_directory_iterator(start, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      consider(*it);
  } else {
    for (auto it = fs::directory_iterator(start, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
      consider(*it);
  }
  // Directory iteration has no set order; sorting makes the order of entries repeatable within one
  // call.
  std::sort(found.begin(), found.end());
  for (const fs::path& p : found)
    files.push_back({p.string(), p.lexically_relative(base).generic_string(), fs::file_size(p, ec)});
}

bool Report(const std::string& archive, const std::string& error) {
  ShowMessage("Cannot write the archive " + archive + ": " + error);
  return false;
}

bool AddToArchive(const std::string& archive, const std::vector<FileToAdd>& files, ZipProgress* progress) {
  std::string error;
  auto writer = zip::ArchiveWriter::Open(archive, &error);
  if (!writer) return Report(archive, error);
  std::set<std::string> names;
  std::uint64_t total = 0;
  for (const FileToAdd& f : files) {
    // Two specs may find the same file, as "*.htm" and "a*" both find a.htm. The first one counts,
    // and the skipped one stays out of the total too.
    if (!names.insert(f.entryName).second) continue;
    if (!writer->AddFile(f.source, f.entryName, &error)) return Report(archive, error);
    total += f.size;
  }
  std::function<void(double)> onFraction;
  // Turns the writer's fraction into byte steps: with a total of 2000, 0.25 and then 0.5 give
  // AddDone(500) twice. A fraction that falls back adds nothing, so the unsigned subtraction
  // cannot wrap.
  std::uint64_t reported = 0;
  if (progress) {
    progress->AnnounceTotal(total);
    onFraction = [&](double fraction) {
      const auto done = static_cast<std::uint64_t>(std::llround(fraction * static_cast<double>(total)));
      if (done > reported) progress->AddDone(done - reported);
      reported = std::max(reported, done);
    };
  }
  if (!writer->Commit(onFraction, &error)) return Report(archive, error);
  return true;
}

}  // namespace

bool ZipAddFile(const std::string& archive, const std::string& fileSpec) {
  const FolderMask spec = SplitFolderMask(ToSlashPath(fileSpec));
  std::vector<FileToAdd> files;
  CollectFiles(spec.folder, spec.folder, spec.mask, false, files);
  for (FileToAdd& f : files) f.entryName = fs::path(f.source).filename().string();
  return AddToArchive(archive, files, nullptr);
}

bool ZipAddFiles(const std::string& archive, const std::string& files, const std::string& caption, bool recurse) {
  ZipProgress progress(true, caption);
  std::string root;
  std::vector<std::string> specs;
  if (files.find('|') == std::string::npos) {
    const FolderMask single = SplitFolderMask(ToSlashPath(files));
    root = single.folder;
    specs.push_back(single.mask);
  } else {
    root = IncludeTrailingSlash(ToSlashPath(GetField(files, 1)));
    // Fields count from 1 and the first is the root. "root|a|b|" has three separators, so fields 2
    // and 3 are read and text after the last "|" is ignored.
    for (int n = 2; n <= CountSeparators(files); ++n) specs.push_back(ToSlashPath(GetField(files, n)));
  }

  std::vector<FileToAdd> found;
  for (const std::string& spec : specs) {
    if (spec.empty()) continue;
    const FolderMask part = SplitFolderMask(spec);
    // `found` grows from spec to spec; duplicates are dropped later, in AddToArchive.
    CollectFiles(root, root + part.folder, part.mask, recurse, found);
  }
  const bool ok = AddToArchive(archive, found, &progress);
  // The bar is filled and held for a second even when writing failed, because the display closes
  // as soon as `progress` goes out of scope.
  progress.ShowFull();
  SleepMs(1000);
  return ok;
}

}  // namespace vlm
