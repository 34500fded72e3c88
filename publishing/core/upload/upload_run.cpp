// One upload run: the steps around sending the list, as the Upload button
// takes them.
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/upload/file_in_progress.h"
#include "publishing/core/upload/upload_journal.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool UploadSession::Upload(bool local) {
  TWebIni& project = settings();
  Log(local ? "*** upload to directory ****" : "*** upload to ftp ****");
  if (!local && Trim(project.FTPHOST).empty()) {
    ShowMessage("Select ftp account before uploading!", kIconInformation);
    return false;
  }
  if (local && project.UPLOADTODIR_DIR.empty()) {
    ShowMessage("Local folder is not specified in upload settings!", kIconInformation);
    return false;
  }
  if (!mirrorsText.empty()) {
    try {
      SaveTextFile(projectFolder_ + "mirrors.ini", mirrorsText);
    } catch (const FileError& e) {
      ShowMessage(e.what(), kIconError);
    }
  }
  if (counters_.filesToUpload == 0 && !cleanUpOrphans) {
    // A mark a killed run left names a file the history holds by now.
    if (!local) DiscardFileInProgress(historyFile_);
    ShowMessage("No Files To Upload!", kIconInformation);
    return true;
  }
  view_.ShowStatus(kPanelStep, "Upload");
  project.SYNCHRONIZE = cleanUpOrphans;
  project.FTP_AUTORESUME = autoResume;
  SetProjectStage(kStageUploading);
  SetApplyVisible(false);
  view_.ShowInfo("Website upload...");

  bool allSent = false;
  if (local) {
    if (cleanUpOrphans) CleanUpFolderOrphans();
    view_.ShowStatus(kPanelStep, "Uploading...");
    allSent = UploadToFolder(project.UPLOADTODIR_DIR);
    // Once the history holds the run's lines, the journal has done its work.
    if (SaveHistory()) DiscardUploadJournal(historyFile_);
  } else {
    allSent = UploadToFtp();
  }

  Log("");
  ShowUploadCounters();
  Log(UploadedText());
  Log(FailedText());
  view_.ShowInfo(UploadedText() + "   " + FailedText());
  // The step panel and the bar tell how the run ended, not the last step it took.
  view_.ShowStatus(kPanelStep, cancelled_ ? "Upload cancelled"
                               : allSent  ? "Upload finished"
                                          : "Upload finished with errors");
  view_.ShowProgress(counters_.filesSent, counters_.filesToUpload);
  return allSent;
}

bool UploadSession::UploadToFtp() {
  const bool mainIncluded = mainAccountChecked || MirrorNames(mirrorsText).empty();
  bool allowed = true;
  if (cleanUpOrphans && mainIncluded) allowed = CleanUpOrphans("");
  view_.ShowStatus(kPanelStep, "Uploading...");
  cancelled_ = false;
  bool allSent = allowed;
  if (mainIncluded) {
    view_.ShowInfo("Uploading to " + settings().FTPHOST + " ...");
    if (allowed) UploadFiles("");
    allSent = allowed && counters_.filesFailed == 0 && counters_.filesSent == counters_.filesToUpload;
  }
  if (!allowed) Log(" .... Not able to connect to server!");
  UploadToMirrors();
  return allSent && !cancelled_;
}

}  // namespace vlm
