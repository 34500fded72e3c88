// One upload run: the steps around sending the list, as the Upload button
// takes them.
#include "foundation/core/files/file_error.h"
#include "foundation/core/files/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "publishing/core/upload/upload_journal.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool UploadSession::Upload(bool local) {
  TWebIni& project = settings();
  Log(local ? "*** upload to directory ****" : "*** upload to ftp ****");
  if (!local) {
    ShowMessage("Uploading by FTP is not available in this version; choose the local folder.", kIconInformation);
    return false;
  }
  if (project.UPLOADTODIR_DIR.empty()) {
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
    ShowMessage("No Files To Upload!", kIconInformation);
    return true;
  }
  view_.ShowStatus(kPanelStep, "Upload");
  project.SYNCHRONIZE = cleanUpOrphans;
  project.FTP_AUTORESUME = autoResume;
  SetProjectStage(kStageUploading);
  SetApplyVisible(false);
  view_.ShowInfo("Website upload...");

  if (cleanUpOrphans) CleanUpFolderOrphans();
  view_.ShowStatus(kPanelStep, "Uploading...");
  const bool allSent = UploadToFolder(project.UPLOADTODIR_DIR);
  // Once the history holds the run's lines, the journal has done its work.
  if (SaveHistory()) DiscardUploadJournal(historyFile_);

  Log("");
  ShowUploadCounters();
  Log(UploadedText());
  Log(FailedText());
  view_.ShowInfo(UploadedText() + "   " + FailedText());
  view_.ShowProgress(0, static_cast<int>(uploadList_.size()));
  return allSent;
}

}  // namespace vlm
