#include "site/core/table/tdm.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/packet_sink.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset_error.h"
#include "site/core/build/build_threads.h"
#include "site/core/table/page_columns.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

Tdm* installed = nullptr;

// Always XML whatever the table's own form; streamed through a temporary
// beside it, so only a whole packet replaces the last good copy.
void WriteBackupOf(const TableContents& contents, const std::string& file) {
  try {
    FilePacketSink sink(file, /*keepRowPlaces=*/false);
    WritePacket(contents, PacketFormat::Xml, sink);
    sink.Commit();
  } catch (const std::exception&) {
    // The backup is a convenience; the save that follows reports real trouble.
  }
}

void KeepCopyNotOlderThanTable(const std::string& compactName, const std::string& table) {
  // The copy is written from the rows the table holds, so it is as new as
  // the table. A copy whose time reads older (a table written later by an
  // older run, a clock set back) takes the table's time; else the next close
  // would find it older and write it again for nothing.
  std::error_code failed;
  const auto tableTime = fs::last_write_time(table, failed);
  if (failed) return;
  const auto copyTime = fs::last_write_time(compactName, failed);
  if (!failed && copyTime < tableTime) fs::last_write_time(compactName, tableTime, failed);
}

// The compact copy written beside a table file named "….xml": "….cds".
// Empty for a table file of another name.
std::string CompactCopyOf(const std::string& tableFile) {
  if (!tableFile.ends_with(".xml")) return {};
  return tableFile.substr(0, tableFile.size() - 4) + ".cds";
}

}  // namespace

Tdm& dm() {
  static Tdm program;
  return installed ? *installed : program;
}

Tdm* setDm(Tdm* module) {
  Tdm* previous = installed;
  installed = module;
  return previous;
}

Tdm::Tdm() { BatchInsert = false; }

Tdm::~Tdm() {
  try {
    ClosePageTable();
  } catch (...) {
    // The table is gone with the process; ClosePageTable reported what it could.
  }
}

std::string Tdm::ProjectFolder() const { return fs::path(tableFileName_).parent_path().string() + "/"; }

void Tdm::OpenPageTable(const std::string& fileName) {
  FinishTableSave();
  const std::string existing = FindPathNoCase(fileName);
  const std::string path = existing.empty() ? fileName : existing;
  // The compact copy, when it holds exactly the rows of the file as it is
  // now, opens reading only its directory; pages are inflated when used.
  const std::string compact = CompactCopyOf(path);
  std::optional<TableContents> fromCopy = compact.empty() ? std::nullopt : ReadCurrentCompactCopy(path, compact);
  TableContents contents = fromCopy ? std::move(*fromCopy) : ReadDataSetFile(path);
  RequirePageColumns(contents, path);
  tabWeb.Open(std::move(contents));
  tableFileName_ = path;
  savedStamp_ = tabWeb.ChangeStamp();
  savedSinceOpen_ = false;
  fileHoldsRows_ = true;
  tabWeb_clone.CloneCursor(tabWeb);
  if (tabWeb_clone.HasField("W_INDEX")) tabWeb_clone.SetIndexFieldNames("W_INDEX");
}

const std::string& Tdm::TableFileName() {
  FinishTableSave();
  return tableFileName_;
}

void Tdm::SetTableFileName(std::string fileName) {
  FinishTableSave();
  tableFileName_ = std::move(fileName);
  fileHoldsRows_ = false;
}

bool Tdm::HasUnsavedChanges() const {
  return tabWeb.Active() && tabWeb.ChangeStamp() != (saveAside_.valid() ? asideStamp_ : savedStamp_);
}

void Tdm::WriteTableBackup() {
  FinishTableSave();
  if (!tabWeb.Active() || tableFileName_.empty()) return;
  WriteBackupOf(tabWeb.Contents(), ProjectFolder() + "web.bup");
}

bool Tdm::SavePageTable() { return SaveTable(nullptr); }

bool Tdm::SaveTable(std::future<void>* backupLeftWriting) {
  FinishTableSave();
  if (!tabWeb.Active() || tableFileName_.empty()) return false;
  // Nothing changed since the table was read or last saved: its files keep
  // their bytes and times, so the next upload and backup see no change.
  if (!HasUnsavedChanges() && fileHoldsRows_ && IsFile(tableFileName_)) {
    if (!IsFile(ProjectFolder() + "web.bup")) WriteTableBackup();
    return true;
  }
  const std::uint64_t stamp = tabWeb.ChangeStamp();
  return TakeSaveResult(
      WriteTableFiles(tabWeb.Contents(), tableFileName_, ProjectFolder() + "web.bup", backupLeftWriting), stamp);
}

void Tdm::SavePageTableAside() {
  if (!tabWeb.Active() || tableFileName_.empty()) return;
  if (saveAside_.valid() && tabWeb.ChangeStamp() == asideStamp_) return;  // these rows are being saved
  FinishTableSave();
  std::string backup = ProjectFolder() + "web.bup";
  const bool unchanged = !HasUnsavedChanges() && fileHoldsRows_ && IsFile(tableFileName_);
  if (unchanged && IsFile(backup)) return;
  asideStamp_ = tabWeb.ChangeStamp();
  // The rows are shared, never changed in place, so the copy taken here stays
  // as it is whatever the table's owner does meanwhile.
  saveAside_ = std::async(std::launch::async, [contents = tabWeb.Contents(), file = unchanged ? "" : tableFileName_,
                                               backup = std::move(backup)] {
    if (!file.empty()) return WriteTableFiles(contents, file, backup);
    WriteBackupOf(contents, backup);
    return SaveResult{.saved = true, .backupOnly = true};
  });
}

bool Tdm::FinishTableSave() {
  if (!saveAside_.valid()) return true;
  SaveResult result;
  try {
    result = saveAside_.get();
  } catch (const std::exception& e) {
    result.trouble = std::string("Cannot save the page table: ") + e.what();
  }
  return TakeSaveResult(result, asideStamp_);
}

Tdm::SaveResult Tdm::WriteTableFiles(const TableContents& contents, const std::string& file, const std::string& backup,
                                     std::future<void>* backupLeftWriting) {
  // Both are in place when the save answers, unless the caller takes the
  // backup's writing on.
  std::future<void> backupWritten;
  SaveResult result;
  if (PacketFormatForFileName(file) == PacketFormat::Xml) {
    // The saved table file holds the backup's very bytes: the backup is a
    // copy of it, made in the kernel while the caller goes on, instead of a
    // second pass over the rows beside the first, which slowed both.
    result = WriteTableFile(contents, file);
    backupWritten = std::async(std::launch::async, [saved = result.saved, contents, file, backup] {
      if (!saved || !CopyFileOver(file, backup)) WriteBackupOf(contents, backup);
    });
  } else {
    backupWritten = std::async(std::launch::async, [contents, backup] { WriteBackupOf(contents, backup); });
    result = WriteTableFile(contents, file);
  }
  if (backupLeftWriting) *backupLeftWriting = std::move(backupWritten);
  return result;
}

Tdm::SaveResult Tdm::WriteTableFile(const TableContents& contents, const std::string& file) {
  std::string reason;
  for (const int waitMs : std::array{0, 6000, 10000}) {
    if (waitMs) SleepMs(waitMs);
    try {
      // Streamed to the file each try: the packet is never held whole in memory.
      FilePacketSink sink(file);
      try {
        WritePacket(contents, PacketFormatForFileName(file), sink);
      } catch (const DatasetError& e) {
        return {.trouble = "Cannot save the page table (" + file + "): " + e.what()};
      }
      sink.Commit();
      return {.saved = true, .written = sink.WrittenRows()};
    } catch (const FileError& e) {
      reason = e.what();
    }
  }
  return {.trouble =
              "Cannot save the page table: " + reason + "\r\nThe changes stay in memory; the next save tries again."};
}

bool Tdm::TakeSaveResult(const SaveResult& result, std::uint64_t stamp) {
  if (!result.saved) {
    ShowMessage(result.trouble, kIconError);
    return false;
  }
  if (result.backupOnly) return true;  // the table file is as it was
  if (result.written && tabWeb.Active()) tabWeb.RememberStoredRows(result.written);
  savedStamp_ = stamp;
  savedSinceOpen_ = fileHoldsRows_ = true;
  return true;
}

void Tdm::ClosePageTable() {
  FinishTableSave();
  if (!tabWeb.Active()) return;
  try {
    tabWeb.Post();  // an edit in progress belongs in the saved table
  } catch (const std::exception& e) {
    // The posted rows are saved all the same; only the refused edit is dropped.
    ShowMessage(std::string("The page being edited could not be stored: ") + e.what(), kIconError);
    tabWeb.Cancel();
  }
  if (!tableFileName_.empty()) {
    const std::string compactName = CompactCopyOf(tableFileName_);
    const bool writeCopy = !compactName.empty() && (HasUnsavedChanges() || CompactCopyStale(compactName));
    // web.bup goes on being written while the copy is made; both only read the rows.
    std::future<void> backupWriting;
    SaveTable(&backupWriting);
    // After the save, so the copy records the table file it matches (the
    // next open then reads the copy) and copies the pages it did not change
    // from the copy before it.
    if (writeCopy) {
      try {
        WriteDataSetFile(tabWeb.Contents(), compactName);
        KeepCopyNotOlderThanTable(compactName, tableFileName_);
      } catch (const std::exception& e) {
        ShowMessage(std::string("Cannot save the page table copy: ") + e.what(), kIconError);
      }
    }
  }
  tabWeb_clone.Close();
  tabWeb.Close();
}

bool Tdm::CompactCopyStale(const std::string& compactName) const {
  if (savedSinceOpen_ || !IsFile(compactName)) return true;
  // A copy older than the table missed a save of a run that did not close.
  std::error_code older, newer;
  const auto copyTime = fs::last_write_time(compactName, older);
  const auto tableTime = fs::last_write_time(tableFileName_, newer);
  return older || newer || copyTime < tableTime;
}

void Tdm::ResetDataSet(Dataset& dataset) {
  try {
    if (!dataset.Active()) return;
    dataset.SetFiltered(false);
    dataset.SetIndexFieldNames("");
    dataset.Close();
  } catch (...) {
    // Resetting is best effort: a table about to be replaced.
  }
}

void Tdm::MarkPageChanged(Dataset& dataset, bool post) {
  Field changed = dataset.FieldByName("W_CHANGED");
  if (changed.AsBoolean()) return;
  if (!IsEditing(dataset)) dataset.Edit();
  changed.SetBoolean(true);
  if (post) dataset.Post();
}

void Tdm::ClearChangedFlags() {
  Dataset& clone = tabWeb_clone;
  if (!clone.Active()) return;
  clone.SetFiltered(false);
  // After a full build every record changes here: their copies are made on
  // the build's threads.
  clone.SetColumnWhere(
      clone.FieldByName("W_CHANGED").Index(), Value(false),
      [](const FieldValue& changed) { return changed.AsBoolean(); }, BuildThreadCount());
}

bool Tdm::SetIndexField(Dataset& dataset, std::string_view column) {
  if (!ProjectBound() || !dataset.HasField(column)) return false;
  try {
    dataset.SetIndexFieldNames(column);
    return true;
  } catch (const DatasetError&) {
    return false;
  }
}

int Tdm::GetMaxFieldValue(std::string_view column, Dataset& dataset, bool plusOne) {
  // Read from the rows themselves: nothing moves, so no handler runs and the
  // record number stays where it was.
  const int index = dataset.FieldByName(column).Index();
  const FieldDef& def = dataset.FieldDefs()[index];
  std::int64_t largest = 0;
  for (const RowValues& row : dataset.Contents().rows) {
    const Value& value = (*row)[index];
    if (value.IsNull()) continue;
    if (const std::int64_t* n = value.AsIntegerPtr()) {
      largest = std::max(largest, *n);
      continue;
    }
    try {
      largest = std::max(largest, FieldValue(def, value).AsLargeInt());
    } catch (const DatasetError&) {
      // text that is no number does not count
    }
  }
  return static_cast<int>(largest) + (plusOne ? 1 : 0);
}

int Tdm::GetNextPageId() const { return (settings_ ? settings_->WebID() : 0) + 1; }

}  // namespace vlm
