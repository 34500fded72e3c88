/*
 * Runs one project open and close with arbitrary bytes as the page table and returns the first
 * broken expectation as text. Each call rebuilds the project folder from the sample and stores the
 * good table as backup before the bytes replace it. After the close, the page texts left on disk
 * are compared with the sample's.
 */
#include "site/core/project/open/open_fuzz_entry.h"

#include <exception>
#include <filesystem>
#include <set>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "site/core/backup/backup.h"
#include "site/core/project/open/open_project.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

class QuietSink final : public MessageSink {
 public:
  void ShowMessage(const std::string&, int) override {}
};

// The W_PAGE values of a table file; none when it does not read.
std::set<std::string> PageTexts(const std::string& file) {
  std::set<std::string> texts;
  try {
    const TableContents table = ReadDataSetFile(file);
    for (std::size_t c = 0; c < table.fields.size(); ++c) {
      if (table.fields[c].name != "W_PAGE") continue;
      for (const RowValues& row : table.rows)
        if (const std::string* text = (*row)[c].AsTextPtr()) texts.insert(*text);
    }
  } catch (const std::exception&) {
  }
  return texts;
}

}  // namespace

std::string ExerciseProjectOpen(std::string_view tableBytes, const std::string& scratchFolder,
                                const std::string& sampleProject) {
  QuietSink quiet;
  ScopedPort<MessageSink> sink{setMessageSink, quiet};
  // Joined without a separator, so scratchFolder has to end with a slash.
  const std::string project = scratchFolder + "site/";
  const std::string backup = ProjectBackupFolder(ProgramBackupFolder(), "site", scratchFolder);
  try {
    fs::remove_all(project);
    fs::remove_all(backup);
    fs::create_directories(scratchFolder);
    fs::copy(sampleProject, project, fs::copy_options::recursive);
    fs::create_directories(backup);
    // Copied while the project's Web.xml is still the sample's; after the next write the backup
    // would receive the bytes under test.
    fs::copy_file(project + "Web.xml", backup + "Web.xml");
    WriteFileAtomic(project + "Web.xml", tableBytes);
  } catch (const std::exception& e) {
    return std::string("preparing the project failed: ") + e.what();
  }
  try {
    OpenProject(scratchFolder, "site", false, false);
    CloseProject();
  } catch (const std::exception& e) {
    // A throw can leave the project open, and the next call would then delete its folder beneath
    // it. A second failure is dropped so that the first one is reported.
    try {
      CloseProject();
    } catch (const std::exception&) {
    }
    return std::string("opening or closing threw ") + e.what();
  }
  // The binder writes this copy when it turns to repair; without it the texts are not compared.
  if (!fs::exists(project + "corrupted_Web.xml")) return {};
  std::set<std::string> kept;
  for (const std::string& folder : {project, backup})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) kept.merge(PageTexts(entry.path().string()));
  for (const std::string& text : PageTexts(sampleProject + "Web.xml"))
    if (!kept.contains(text)) return "a page's text is in no file after the table was refused";
  return {};
}

}  // namespace vlm
