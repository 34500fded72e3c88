#include "foundation/core/ports/cleanup_step.h"
#include "site/core/build/render_site.h"

#include <memory>

#include "foundation/core/files/writing/file_ops.h"
#include "site/core/build/build_progress.h"
#include "site/core/ports/build_services.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

std::unique_ptr<BuildProgress> openProgress;

// A copy of the table's rows, so the live table stays free for the user while
// the site is composed. Taken in memory: the table is saved from these rows
// (aside, unless the save the build began with holds them already), and
// reading its file back would read the whole table a second time.
std::unique_ptr<Dataset> TakeSnapshot(Tdm& data) {
  data.SavePageTableAside();
  return data.tabWeb.Snapshot();
}

// Removes snapshot files that earlier versions left, however stage two ends.
struct SnapshotFiles {
  std::string folder;
  ~SnapshotFiles() {
    RunCleanupStep("Removing the build's table snapshots", [this] {
      DeleteFiles(folder + "temp_web.xml");
      DeleteFiles(folder + "temp_products.xml");
    });
  }
};

}  // namespace

BuildProgress& OpenBuildProgress(const std::string& caption) {
  CloseBuildProgress();
  openProgress = std::make_unique<BuildProgress>();
  openProgress->SetCaption(caption);
  setBuildProgress(openProgress.get());
  buildServices().AttachProgressPanel(*openProgress);
  return *openProgress;
}

void CloseBuildProgress() {
  if (!openProgress) return;
  buildServices().DetachProgressPanel(*openProgress);
  setBuildProgress(nullptr);
  openProgress.reset();
}

bool RenderSite(TWebIni& settings, int& processedCount, TDateTime& elapsed) {
  auto& services = buildServices();
  const std::string folder = settings.ProjectFolder();
  const TDateTime started = buildProgress() ? buildProgress()->StartTime() : NowDateTime();
  SnapshotFiles cleanup{folder};
  std::unique_ptr<Dataset> snapshot = TakeSnapshot(dm());
  if (snapshot->HasField("W_INDEX")) snapshot->SetIndexFieldNames("W_INDEX");

  services.SetMainProgressMax(3 * snapshot->RecordCount());
  if (settings.REFRESHALL) settings.RequestMenuRefresh();
  if (buildProgress()) buildProgress()->ResetImageCount();
  services.SetMainProgress(0);
  ShowBuildStage("Generating graphics");
  services.ShowStatus(2, "Generating graphics");
  services.ShowStatus(3, "");

  services.BuildAllPages(*snapshot);

  elapsed = NowDateTime() - started;
  ShowBuildStage("Finished");
  services.ShowStatus(2, "Rendering Time: " + FormatElapsed(elapsed));
  const bool completed = !BuildCancelled();
  if (completed) {
    settings.REFRESHALL = false;
    settings.ClearMenuRefresh();
  }
  processedCount = buildProgress() ? buildProgress()->ImageCount() : 0;
  return completed;
}

}  // namespace vlm
