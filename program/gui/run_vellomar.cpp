#include "program/gui/run_vellomar.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <optional>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "platform/ipc/instance_lock.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ipc/status_channel.h"
#include "platform/ipc/unpacker_probe.h"
#include "shell/core/startup/startup_decision.h"
#include "shell/core/window/close_steps.h"
#include "shell/core/window/first_showing.h"
#include "shell/gui/startup/splash_screen.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/close_signals.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/program_state.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

// The splash shows the open's progress and goes when the first showing ends.
class SplashHost final : public FirstShowingHost {
 public:
  void SplashProgress(int kind) override {
    if (SplashScreen* splash = CurrentSplash()) splash->SetProgressText(kind);
  }
};

void EnsureProgramFolders() {
  try {
    EnsureFolder(ProgramFolder() + "data/");
    EnsureFolder(ProgramFolder() + "temp/");
  } catch (const std::exception& e) {
    ShowMessage(std::string("The program folder cannot be written: ") + e.what(), kIconError);
  }
}

void FirstShowing(MainWindow& window, std::unique_ptr<SplashScreen>& splash, const ProgramOptions& options) {
  window.ShowButtonIcons();
  window.FitRibbonToScreen();
  window.FillPreviewMenu();
  SplashHost splashHost;
  const FirstShowingOutcome outcome = OpenFirstProject(splashHost);
  SetCurrentSplash(nullptr);
  splash.reset();
  window.SetStarting(false);
  if (outcome == FirstShowingOutcome::kCloseProgram) {
    window.close();
    return;
  }
  if (VlmIni() && VlmIni()->AUTOUPDATE) StartUpdateDownloader();
  if (options.afterFirstShowing) options.afterFirstShowing(window);
}

}  // namespace

int RunVellomar(const ProgramOptions& options) {
  QApplication::setApplicationName(kApplicationTitle);
  // The buttons' icons come from the desktop theme; breeze fills in what it
  // lacks, and stands in for it where the desktop names none (bare X servers).
  // Platforms without a desktop theme of their own search no system folder.
  QStringList iconFolders = QIcon::themeSearchPaths();
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (!iconFolders.contains(data + "/icons")) iconFolders << data + "/icons";
  QIcon::setThemeSearchPaths(iconFolders);
  QIcon::setFallbackThemeName("breeze");
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") QIcon::setThemeName("breeze");
  // While the unpacker replaces the program's files nothing may touch them.
  if (ipc::UnpackerRunning(ipc::RuntimeFolder())) return 0;

  BasePorts basePorts(options.ports);
  ShowUpdateResultOnce(ProgramFolder());
  ipc::InstanceLock lock(ipc::RuntimePath(ipc::kInstanceLockName));
  if (DecideStartup(false, lock.TryAcquire()) != StartupVerdict::kRun) return 0;

  auto splash = std::make_unique<SplashScreen>();
  SetCurrentSplash(splash.get());
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  EnsureProgramFolders();
  TVLMIni settings(ProgramFolder() + "data/vlm.ini");
  TVLMIni* previousSettings = SetVlmIni(&settings);
  SetProjectsFolder(settings.PROJECTS_PATH);
  SetProjectStage(kStageStarting);

  int exitCode = 0;
  {
    MainWindow window;
    window.ApplyStoredPlacement(settings.MAINPOS);
    WindowPorts windowPorts(window, options.ports);
    // Only the lock holder listens: a second copy leaves the channel to the first.
    std::optional<ipc::StatusChannel> channel;
    if (lock.Held()) {
      channel.emplace(ipc::RuntimePath(ipc::kStatusChannelName),
                      [&window](const std::string& text) { return HandleUpdateStatusMessage(text, window); });
      if (!channel->Listen()) channel.reset();
    }
    // A question left open would keep its own event loop running past the
    // close: the signal answers it with Cancel first.
    CloseSignals closeSignals([&window] {
      while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    });
    window.show();
    QTimer::singleShot(0, &window, [&] { FirstShowing(window, splash, options); });
    exitCode = QApplication::exec();
  }
  RunExitSteps(IsKeyDown(VK_SHIFT));
  SetVlmIni(previousSettings);
  SetProjectsFolder("");
  return exitCode;
}

}  // namespace vlm
