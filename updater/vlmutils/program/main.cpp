// VlmUtils: the update downloader. The main program starts it with its own
// file version as the one argument and does not wait; it has no window and
// reports to the main window over the status channel.
#include <QCoreApplication>

#include "foundation/core/files/paths/program_folder.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ipc/status_channel.h"
#include "updater/vlmutils/core/downloader_settings.h"
#include "updater/vlmutils/core/status_poster.h"
#include "updater/vlmutils/core/update_run.h"

namespace {

class ChannelSender final : public vlm::update::StatusSender {
 public:
  int Send(const std::string& text) override {
    return vlm::ipc::SendStatusMessage(vlm::ipc::RuntimePath(vlm::ipc::kStatusChannelName), text);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 0;
  QCoreApplication application(argc, argv);
  ChannelSender sender;
  vlm::update::StatusPoster status(sender);
  const std::string& folder = vlm::ProgramFolder();
  vlm::update::RunUpdate(folder, vlm::update::LoadDownloaderSettings(folder), status);
  return 0;
}
