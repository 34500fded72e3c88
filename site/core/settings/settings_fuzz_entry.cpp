/*
 * Drives both settings classes through load, save and reload on the same bytes, and turns an
 * exception into a text that names the file in work.
 */
#include "site/core/settings/settings_fuzz_entry.h"

#include <exception>
#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

class QuietSink final : public MessageSink {
 public:
  void ShowMessage(const std::string&, int) override {}
};

}  // namespace

std::string ExerciseSettingsFiles(std::string_view bytes, const std::string& scratchFolder) {
  QuietSink quiet;
  // Declared after quiet, so it is destroyed before the object it refers to.
  ScopedPort<MessageSink> sink{setMessageSink, quiet};
  const std::string project = scratchFolder + "project/";
  std::string step = "web.ini";
  try {
    std::filesystem::create_directories(project);
    WriteFileAtomic(project + "web.ini", bytes);
    {
      // With saveOnFree false the destructor writes nothing, so the call below is the only save
      // before the reload.
      TWebIni settings(project, false, "project");
      settings.SaveSettings();
    }
    TWebIni reloaded(project, false, "project");
    // Changed only after web.ini has been reloaded, so a failure there still carries its name.
    step = "vlm.ini";
    WriteFileAtomic(scratchFolder + "vlm.ini", bytes);
    {
      TVLMIni app(scratchFolder + "vlm.ini");
      app.SaveSettings();
    }
    TVLMIni again(scratchFolder + "vlm.ini");
  } catch (const std::exception& e) {
    return step + ": " + e.what();
  }
  return {};
}

}  // namespace vlm
