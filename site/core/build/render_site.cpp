#include "foundation/core/ports/cleanup_step.h"
#include "site/core/build/render_site.h"

#include <memory>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "site/core/build/build_progress.h"
#include "site/core/ports/build_services.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

std::unique_ptr<BuildProgress> openProgress;

// A copy of the table taken from its own file, so the live table stays free
// for the user while the site is composed; the rows in memory when the file
// cannot serve.
std::unique_ptr<Dataset> TakeSnapshot(Tdm& data, const std::string& snapshotFile) {
  try {
    if (data.SavePageTable()) {
      const std::string source = FindPathNoCase(data.TableFileName());
      if (!source.empty() && CopyFileTo(source, snapshotFile)) {
        auto snapshot = std::make_unique<Dataset>();
        LoadDataSetFile(*snapshot, snapshotFile);
        return snapshot;
      }
    }
  } catch (const std::exception&) {
    // Falls back to the rows in memory below.
  }
  return data.tabWeb.Snapshot();
}

// Removes the snapshot files however stage two ends.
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
  DeleteFiles(folder + "temp_web.xml");
  SnapshotFiles cleanup{folder};
  std::unique_ptr<Dataset> snapshot = TakeSnapshot(dm(), folder + "temp_web.xml");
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
