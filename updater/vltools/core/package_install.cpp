/*
 * Checks one downloaded package and hands it to the staged unpacker, and afterwards swaps in a new
 * main program if the package brought one. The checks run from cheap to costly, name, presence,
 * check value and archive structure, and all of them come before UnpackIntoPlace writes anything.
 * Refusals go through one helper that shows the reason and gives false, so the caller need not
 * explain them again. The swap works on files already unpacked into the program folder, so it has
 * to follow a successful installation.
 */
#include "updater/vltools/core/package_install.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/core/archives/zip_verify.h"
#include "foundation/core/files/identity/file_digest.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "updater/vltools/core/staged_unpack.h"
#include "updater/vltools/core/unpack_run.h"
#include "updater/vlmutils/core/update_list.h"

namespace vlm::update {
namespace {

// The check value the installed list records for the package; "" when none.
std::string RecordedSha256(const std::string& installedList, const std::string& name) {
  for (const std::string& line : SplitTextLines(installedList)) {
    const PackageLine package = ParsePackageLine(line);
    // A line without a check value does not end the search, so a later line for the same package
    // can still supply one.
    if (SameTextAscii(package.name, name) && !package.sha256.empty()) return package.sha256;
  }
  return "";
}

bool Refuse(const std::string& why) {
  ShowMessage(why, kIconError);
  return false;
}

}  // namespace

bool InstallPackage(const std::string& programFolder, const std::string& name, const std::string& installedList) {
  // The name becomes part of a path, so this comes first: ../x.zip must not reach a file outside
  // downloads/.
  if (!IsSingleEntryName(name)) return Refuse("The package name \"" + name + "\" is not a plain file name.");
  const std::string archive = programFolder + "downloads/" + name;
  if (!IsFile(archive)) return Refuse("The package " + archive + " is missing.");
  try {
    const std::string expected = RecordedSha256(installedList, name);
    // With no recorded value this comparison is skipped and the archive check below decides alone.
    // ParsePackageLine has already lowered the recorded value, so a plain comparison is enough.
    if (!expected.empty() && FileSha256Hex(archive) != expected)
      return Refuse("The package " + name + " is not the one the update list named (its check value differs).");
  } catch (const FileError& e) {
    return Refuse(e.what());
  }
  std::string damage;
  if (!VerifyZipArchive(archive, &damage)) return Refuse("The package " + name + " cannot be installed: " + damage);
  return UnpackIntoPlace(archive, programFolder, "unzipping " + name);
}

bool ReplaceMainProgram(const std::string& programFolder) {
  const std::string fresh = programFolder + kNewMainProgramFile;
  // A package need not carry a new main program, so its absence counts as success.
  if (!IsFile(fresh)) return true;
  const std::string program = programFolder + kMainProgramFile;
  // rename() swaps the file in one step, also while the old one still runs:
  // there is never a moment without a main program.
  if (std::rename(fresh.c_str(), program.c_str()) != 0)
    return Refuse("The program file " + program + " cannot be replaced: " + std::strerror(errno));
  struct stat info {};
  if (stat(program.c_str(), &info) == 0) {
    // Executable for whoever may read it, whatever the archive recorded.
    const mode_t readers = info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
    // Shifting the read bits right by two turns them into execute bits: mode 0644 becomes 0755,
    // and 0640 becomes 0750. The owner's execute bit is set in any case.
    chmod(program.c_str(), (info.st_mode & 07777) | S_IXUSR | (readers >> 2 & (S_IXGRP | S_IXOTH)));
  }
  return true;
}

}  // namespace vlm::update
