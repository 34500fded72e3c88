/*
 * Brings a project in line with the "update.ini" in the program folder, normally once for each
 * update id. The check looks the id up in the project's "updates.ini" and, unless it is marked
 * TRUE, runs the update: table columns first, then the two settings blocks, then the record that
 * stops a repeat. Only the columns decide whether that record is written. Forgetting an update
 * removes the record, so the next check applies it again.
 */
#include "site/core/table/update_applier.h"

#include <filesystem>
#include <vector>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

std::vector<std::string> BlockLines(const std::string& updateIni, const std::string& section) {
  std::vector<std::string> lines;
  for (std::string& line : SplitTextLines(ReadFileSection(updateIni, section, true)))
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

bool CheckProjectUpdate(const std::string& projectFolder, const std::string& projectName) {
  const std::string updateIni = ProgramFolder() + "update.ini";
  if (!std::filesystem::exists(updateIni)) return false;
  const std::string updateId = ReadFileValue(updateIni, "UPDATEID", "");
  if (ReadFileLineValue(projectFolder + "updates.ini", updateId, " ") == "TRUE") return false;
  ApplyProjectUpdate(projectName, projectFolder, updateId, updateIni);
  // True says the update was run; a column or setting that failed has been reported to the user,
  // not to the caller.
  return true;
}

void ApplyProjectUpdate(const std::string& projectName, const std::string& projectFolder, const std::string& updateId,
                        const std::string& updateIni) {
  if (!std::filesystem::exists(updateIni)) return;
  Progress& bar = progress();
  bar.Open("Update", 100);
  bar.SetPosition(40);
  // The file on disk may be spelled with other capitals; the plain name is used only when no
  // spelling of it is found.
  const std::string table = FindPathNoCase(projectFolder + "Web.xml");
  const bool fieldsAdded =
      AddPageTableFields(updateIni, "WEBFIELDS", table.empty() ? projectFolder + "Web.xml" : table);
  bar.SetPosition(70);
  // Settings are written whether or not the columns went in; a repeated update just replaces the
  // same keys' lines.
  ApplyUpdateSettings(updateIni, "SETMAINSETTINGS", ProgramFolder() + "data/vlm.ini", " ");
  ApplyUpdateSettings(updateIni, "SETWEBSETTINGS", projectFolder + "web.ini", "=");
  bar.SetPosition(80);
  bar.SetPosition(99);
  SleepMs(500);
  bar.SetPosition(100);
  bar.Close();
  // Unrecorded, a failed update is applied again when the project next opens.
  if (fieldsAdded) WriteFileLineValue(projectFolder + "updates.ini", updateId, "TRUE");
}

bool ForgetProjectUpdate(const std::string& projectFolder) {
  const std::string updateIni = ProgramFolder() + "update.ini";
  if (!std::filesystem::exists(updateIni)) return false;
  // The space ends the id, so forgetting "12" leaves a line "123 TRUE" alone.
  const std::string key = ReadFileValue(updateIni, "UPDATEID", "") + " ";
  const std::string applied = projectFolder + "updates.ini";
  bool failed = false;
  std::vector<std::string> lines = SplitTextLines(TryLoadTextFile(applied, failed));
  if (failed) return false;
  const auto before = lines.size();
  std::erase_if(lines, [&](const std::string& line) { return StartsTextAscii(line, key); });
  // With no line dropped the file is not rewritten.
  if (lines.size() == before) return false;
  try {
    SaveTextFile(applied, JoinTextLines(lines));
  } catch (const std::exception& e) {
    ShowMessage("Cannot write " + applied + ": " + e.what(), kIconError);
    return false;
  }
  return true;
}

// Stops at the first column that fails; those added before it stay in the file. A block without
// lines gives true, so an update that brings no columns can still be recorded.
bool AddPageTableFields(const std::string& updateIni, const std::string& section, const std::string& tableFile) {
  for (const std::string& line : BlockLines(updateIni, section)) {
    try {
      bool present = false;
      // The size is passed before the type, the reverse of their order in the line: "NOTE|2|40|"
      // gives "NOTE", 40, 2. Text that is no number counts as 0.
      AddFieldToDataSetFile(tableFile, GetField(line, 1), ParseInt(GetField(line, 3), 0),
                            ParseInt(GetField(line, 2), 0), present);
      progress().Step(1);
      if (!present) return false;
    } catch (const std::exception& e) {
      ShowMessage(std::string("Cannot add the page table column '") + GetField(line, 1) + "': " + e.what(), kIconError);
      return false;
    }
  }
  return true;
}

void ApplyUpdateSettings(const std::string& updateIni, const std::string& section, const std::string& settingsFile,
                         const std::string& separator) {
  std::vector<std::string> keys, values;
  for (const std::string& line : BlockLines(updateIni, section)) {
    // Split at the first "=", so "a=b=c" sets key "a" to "b=c"; a line without "=" is skipped.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    keys.push_back(line.substr(0, equals));
    values.push_back(line.substr(equals + 1));
  }
  if (keys.empty()) return;
  try {
    WriteFileValues(settingsFile, keys, values, separator);
  } catch (const std::exception& e) {
    ShowMessage(std::string("Cannot apply the update settings: ") + e.what(), kIconError);
  }
}

}  // namespace vlm
