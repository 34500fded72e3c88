/*
 * Keeps the table that maps each fuzz target's name to the function that runs bytes through one
 * reader, and prepares the scratch folder those functions work in. A caller looks up a target by
 * name or walks the whole table, then calls its run function and reads the returned text. Both
 * ways in create the scratch folder first, which also points VELLOMAR_HOME into it, so that is
 * done before any target runs. The folder is shared by the whole process and removed at its normal
 * end.
 */
#include "bench/fuzz/fuzz_targets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "content/core/import/import_fuzz_entry.h"
#include "document/core/vdoc_fuzz_entry.h"
#include "editor/core/media/swf_fuzz_entry.h"
#include "foundation/core/dataset/packet_fuzz_entry.h"
#include "foundation/core/files/paths/program_folder.h"
#include "imaging/core/template_images/menu_button_fuzz_entry.h"
#include "platform/rtf/rtf_fuzz_entry.h"
#include "site/core/project/open/open_fuzz_entry.h"
#include "site/core/settings/settings_fuzz_entry.h"
#include "specialpages/core/settings/sp_ini_fuzz_entry.h"
#include "templates/core/import/export_css_fuzz_entry.h"
#include "updater/vlmutils/core/update_list_fuzz_entry.h"

namespace vlm::fuzz {
namespace {

// One scratch folder a process for the targets that read files, with the
// program folder inside it; removed when the process ends. Made before any
// target runs, so nothing reaches a real program folder.
class FuzzScratch {
 public:
  // The process id in the name lets several fuzzers run side by side. The home folder is made
  // before the variable names it, and the program folder is reset last, once the variable is set.
  FuzzScratch()
      : folder_((std::filesystem::temp_directory_path() / ("vlm_fuzz_" + std::to_string(getpid()))).string() + "/") {
    std::filesystem::create_directories(folder_ + "home");
    setenv("VELLOMAR_HOME", (folder_ + "home").c_str(), 1);
    ResetProgramFolder();
  }
  ~FuzzScratch() {
    // With an error code remove_all reports a failure instead of throwing, which matters in a
    // destructor that runs while the process exits.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // Only a path: the constructor creates "home" but not "work".
  std::string Work() const { return folder_ + "work/"; }

 private:
  std::string folder_;
};

// The local static is built on the first call, exactly once even with several threads, and
// destroyed at normal process exit.
const FuzzScratch& FuzzScratchFolder() {
  static const FuzzScratch scratch;
  return scratch;
}

// The lambdas capture nothing, so they convert to the plain function pointers that FuzzTarget
// holds. Those needing files ask for the work path only when run.
constexpr FuzzTarget kFuzzTargets[] = {
    {"html-import", [](std::string_view bytes) { return ExerciseHtmlImport(bytes); }},
    {"table-xml", [](std::string_view bytes) { return ExerciseTablePacket(bytes); }},
    {"table-compact", [](std::string_view bytes) { return ExerciseCompactPayload(bytes); }},
    {"table-pieced", [](std::string_view bytes) { return ExercisePiecedCompactFile(bytes); }},
    {"vdoc", [](std::string_view bytes) { return richdoc::ExerciseVdocLoad(bytes); }},
    {"settings", [](std::string_view bytes) { return ExerciseSettingsFiles(bytes, FuzzScratchFolder().Work()); }},
    {"project-open",
     [](std::string_view bytes) { return ExerciseProjectOpen(bytes, FuzzScratchFolder().Work(), VLM_SAMPLE_PROJECT); }},
    {"sp-ini", [](std::string_view bytes) { return ExerciseSpIni(bytes, FuzzScratchFolder().Work()); }},
    {"notes-rtf", [](std::string_view bytes) { return ExerciseRtf(bytes); }},
    {"update-list", [](std::string_view bytes) { return update::ExerciseUpdateList(bytes); }},
    {"menu-button-css",
     [](std::string_view bytes) { return ExerciseMenuButtonCss(bytes, FuzzScratchFolder().Work()); }},
    {"swf-header", [](std::string_view bytes) { return editor::ExerciseSwfHeader(bytes, FuzzScratchFolder().Work()); }},
    {"template-css",
     [](std::string_view bytes) {
       return ExerciseExportedStyleSheet(bytes, FuzzScratchFolder().Work(), VLM_EXPORT_PAGE_FOLDER,
                                         VLM_SHARED_TEMPLATE_FOLDER);
     }},
};

}  // namespace

// The call is made for its effect, since even a target that takes no work path must find the
// program folder already redirected.
std::span<const FuzzTarget> FuzzTargets() {
  FuzzScratchFolder();
  return kFuzzTargets;
}

// Goes through FuzzTargets so that a lookup also sets up the scratch folder. The pointer leads
// into the static table and stays valid for the whole process.
const FuzzTarget* FindFuzzTarget(std::string_view name) {
  for (const FuzzTarget& target : FuzzTargets())
    if (target.name == name) return &target;
  return nullptr;
}

}  // namespace vlm::fuzz
