/*
 * Carries out one update check from the request for the list to the closing message. FetchList
 * gets the list and downloads its packages, and Conclude then reports the result and writes the
 * files that record it. Both share the outcome, the message and the installed lines kept in the
 * object, so Conclude runs only after FetchList has returned true.
 */
#include "updater/vlmutils/core/update_run.h"

#include <chrono>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/text/search/text_replace.h"
#include "updater/vlmutils/core/package_fetch.h"
#include "updater/vlmutils/core/service_transfer.h"
#include "updater/vlmutils/core/update_list.h"

namespace vlm::update {
namespace {

constexpr const char* kRefusedAccount = "Please enter a valid login ID and password";
constexpr const char* kOwnCaption = "<caption>";

// Made for a single Go(): the outcome and the installed lines build up in the members and are not
// reset.
class Run {
 public:
  Run(const std::string& folder, const DownloaderSettings& settings, StatusPoster& status)
      : folder_(folder), settings_(settings), status_(status) {}

  UpdateRunOutcome Go() {
    status_.Post("<caption>Vellomar 4 .... checking for updates ....");
    try {
      EnsureFolder(folder_ + "downloads/temp/");
      EnsureFolder(folder_ + "data/");
      // A false result has already posted its own closing status, so nothing is left to conclude.
      if (FetchList()) Conclude();
    } catch (const FileError& e) {
      status_.Post(std::string("<caption_alert>Vellomar 4 .... Update Error: ") + e.what());
    }
    // Reached on every path above, a caught FileError included, so the last status stands for ten
    // seconds before the run returns.
    appClock().Sleep(std::chrono::seconds(10));
    return outcome_;
  }

 private:
  // True when a well-formed list was read and its packages were fetched.
  bool FetchList() {
    const std::string listFile = folder_ + "data/directupdate4.ini";
    // Deleted before the request so that no older list is left there, and again once the text is
    // in memory.
    DeleteFiles(listFile);
    const bool fetched = FetchFromService(ServiceRequestUrl(settings_, "update=1&id=0"), listFile, settings_).ok;
    const std::string text = fetched ? LoadTextFile(listFile) : "";
    DeleteFiles(listFile);
    // Looked for before parsing, because the refusal comes as text in the answer and would
    // otherwise end as an unusable list without a message.
    if (text.find(kRefusedAccount) != std::string::npos) {
      status_.Post("<caption_alert>Server maintenance. Updates are not available! Please try again later");
      return false;
    }
    // A check that found no usable list (no network, a bad answer) is
    // silent: the empty caption gives the main window its own title back
    // instead of leaving "checking for updates" standing.
    UpdateList list;
    if (text.empty() || !ReadUpdateList(text, list)) {
      status_.Post(kOwnCaption);
      return false;
    }
    // Set before the downloads, so it says that a list was read, not that its packages arrived.
    outcome_.listRead = true;
    message_ = list.message;
    installed_ = SplitTextLines(LoadTextFile(folder_ + "data/currentVersion4.ini"));
    DownloadPackages(folder_, settings_, list.packageLines, installed_, status_, outcome_);
    return true;
  }

  // Failures are looked at first: if one of three packages fails, neither record file is written,
  // and the next run fetches the other two again.
  void Conclude() {
    if (outcome_.failed > 0) {
      status_.Post(
          "<caption_alert>Vellomar 4 .... Not all required files were downloaded, please run online update "
          "again\r\n" +
          outcome_.errors);
      return;
    }
    if (outcome_.downloaded == 0) {
      status_.Post("<caption_alert>Vellomar 4 .... You are using the latest version of Vellomar!");
      return;
    }
    // Holds the names with a "|" after each, such as "a.zip|b.zip|". It is saved before the
    // installed list, so if this save throws, the installed list on disk stays old and the
    // packages are fetched again next time.
    SaveTextFile(folder_ + "vlupdate.ini", outcome_.fetchedNames);
    // The message can span several lines; its CR LF pairs are taken out for the caption.
    status_.Post("<caption>Vellomar 4 ....  " + ReplaceAll(message_, "\r\n", ""));
    SaveTextFile(folder_ + "data/currentVersion4.ini", JoinTextLines(installed_));
    // The same path that SendVersionInfo loads from, so the two must stay in step. A page that
    // fails to arrive or is empty is skipped, and the update still counts.
    const std::string page = folder_ + "temp/vi.html";
    EnsureFolder(folder_ + "temp/");
    if (FetchVersionInfo(settings_.versionInfoUrl, page).ok && IsFile(page) && FileSizeOf(page) > 0)
      status_.SendVersionInfo(folder_);
  }

  // The folder, settings and status are references, so the caller's objects must outlive the run.
  // RunUpdate meets this by finishing Go() within the same expression.
  const std::string& folder_;
  const DownloaderSettings& settings_;
  StatusPoster& status_;
  UpdateRunOutcome outcome_;
  std::string message_;
  std::vector<std::string> installed_;
};

}  // namespace

UpdateRunOutcome RunUpdate(const std::string& programFolder, const DownloaderSettings& settings, StatusPoster& status) {
  return Run(programFolder, settings, status).Go();
}

}  // namespace vlm::update
