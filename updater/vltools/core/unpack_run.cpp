/*
 * Installs the packages named in vlupdate.ini, in their order, and leaves either a result text or
 * a list marked for fetching again. Go stops the main program, reads the names and passes each
 * package to InstallPackage, ending at the first failure. The version read from data/vlm.ini
 * serves both endings: it appears in the result text and picks the lines to mark. Once started, a
 * run removes vlupdate.ini whether it succeeded or met a file error, so the same names are not
 * processed twice.
 */
#include "updater/vltools/core/unpack_run.h"

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "updater/vlmutils/core/update_list.h"
#include "updater/vltools/core/package_install.h"

namespace vlm::update {
namespace {

// The downloader writes "currentVersion4.ini"; older installations may hold
// it in another letter case.
std::string InstalledListFile(const std::string& folder) {
  const std::string found = FindPathNoCase(folder + "data/currentVersion4.ini");
  // When no file is found the usual name is returned, so callers get a path in either case and
  // must check for the file themselves.
  return found.empty() ? folder + "data/currentVersion4.ini" : found;
}

std::string ResultText(const std::string& names, const std::vector<std::string>& packages, const std::string& version) {
  std::string text = names.find(kMainPackage) != std::string::npos
                         ? "Vellomar was updated.\r\nCurrent version is : " + version
                         : "Vellomar packs were updated.\r\nCurrent version (unchanged) is : " + version;
  text += "\r\n\r\nUpdated packs:\r\n";
  for (const std::string& name : packages) text += name + "\r\n";
  return text;
}

// Marks this run's packages as failed where the installed list holds them
// with the run's version, so the downloader fetches them again.
void MarkFailed(const std::string& listFile, const std::vector<std::string>& packages, const std::string& version) {
  if (!IsFile(listFile)) return;
  std::string text = LoadTextFile(listFile);
  for (const std::string& name : packages) text = ReplaceFirstNoCase(text, name + "|" + version, "error|" + version);
  WriteFileAtomic(listFile, text);
}

// Serves a single run. It keeps references to the folder and the hooks, so both must outlive it.
class Unpack {
 public:
  Unpack(const std::string& folder, const UnpackHooks& hooks) : folder_(folder), hooks_(hooks) {}

  UnpackOutcome Go() {
    // Comes before the check for work, so the main program is ended even when there is nothing to
    // unpack. An empty hook is skipped, as in Busy.
    if (hooks_.terminateMainProgram) hooks_.terminateMainProgram();
    const std::string namesFile = folder_ + "vlupdate.ini";
    // Without the names file the outcome keeps its defaults, and ran tells the caller that no run
    // took place.
    if (!IsFile(namesFile)) return outcome_;
    outcome_.ran = true;
    Busy(true);
    try {
      InstallAll(namesFile);
    } catch (const FileError& e) {
      ShowMessage(e.what(), kIconError);
      ++outcome_.failures;
    }
    // Reached after success and after a caught FileError alike, so the names file goes and the
    // busy display ends in both cases.
    DeleteFiles(namesFile);
    Busy(false);
    return outcome_;
  }

 private:
  void InstallAll(const std::string& namesFile) {
    const std::string names = LoadTextFile(namesFile);
    outcome_.versionText = ReadFileLineValue(folder_ + "data/vlm.ini", "UPDATE_VERSIONNR", " ");
    std::vector<std::string> packages;
    // Each name ends with a bar, so the bars give the number of names: a.zip|b.zip| and a line end
    // yields fields 1 and 2, and the line end behind the last bar is not taken for a name.
    for (int i = 1; i <= CountSeparators(names); ++i) packages.push_back(Trim(GetFieldBy(names, i, '|')));
    const std::string listFile = InstalledListFile(folder_);
    // Read once before any package is unpacked, so all check values come from the list as it stood
    // at the start.
    const std::string installedList = LoadTextFile(listFile);

    for (const std::string& name : packages) {
      // The main program is replaced only after its own package went in, and a failed replacement
      // counts like a failed package.
      if (!InstallPackage(folder_, name, installedList) || (name == kMainPackage && !ReplaceMainProgram(folder_))) {
        ++outcome_.failures;
        break;  // the rest waits for the next download
      }
    }
    if (outcome_.failures == 0) {
      WriteFileAtomic(folder_ + "updateresult.txt", ResultText(names, packages, outcome_.versionText));
      return;
    }
    // All names of the run are marked, including packages that went in before the failure, since
    // downloads/ is emptied below and the next run starts from fresh copies.
    MarkFailed(listFile, packages, outcome_.versionText);
    ShowMessage(kUpdateFailedText);
    CleanFolderTree(folder_ + "downloads/", "", "");
  }

  void Busy(bool busy) {
    if (hooks_.showBusy) hooks_.showBusy(busy);
  }

  const std::string& folder_;
  const UnpackHooks& hooks_;
  UnpackOutcome outcome_;
};

}  // namespace

UnpackOutcome RunUnpack(const std::string& programFolder, const UnpackHooks& hooks) {
  return Unpack(programFolder, hooks).Go();
}

}  // namespace vlm::update
