#include "site/core/table/tdm.h"

#include <array>
#include <filesystem>
#include <memory>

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
#include "site/core/table/page_columns.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

Tdm* installed = nullptr;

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
  const std::string existing = FindPathNoCase(fileName);
  const std::string path = existing.empty() ? fileName : existing;
  TableContents contents = ReadDataSetFile(path);
  RequirePageColumns(contents, path);
  tabWeb.Open(std::move(contents));
  tableFileName_ = path;
  savedStamp_ = tabWeb.ChangeStamp();
  savedSinceOpen_ = false;
  fileHoldsRows_ = true;
  tabWeb_clone.CloneCursor(tabWeb);
  if (tabWeb_clone.HasField("W_INDEX")) tabWeb_clone.SetIndexFieldNames("W_INDEX");
}

bool Tdm::HasUnsavedChanges() const { return tabWeb.Active() && tabWeb.ChangeStamp() != savedStamp_; }

void Tdm::WriteTableBackup() {
  if (!tabWeb.Active() || tableFileName_.empty()) return;
  // Always XML whatever the table's own form; streamed through a temporary
  // beside it, so only a whole packet replaces the last good copy.
  try {
    FilePacketSink sink(ProjectFolder() + "web.bup");
    WritePacket(tabWeb.Contents(), PacketFormat::Xml, sink);
    sink.Commit();
  } catch (const std::exception&) {
    // The backup is a convenience; the save that follows reports real trouble.
  }
}

bool Tdm::SavePageTable() {
  if (!tabWeb.Active() || tableFileName_.empty()) return false;
  // Nothing changed since the table was read or last saved: its files keep
  // their bytes and times, so the next upload and backup see no change.
  if (!HasUnsavedChanges() && fileHoldsRows_ && IsFile(tableFileName_)) {
    if (!IsFile(ProjectFolder() + "web.bup")) WriteTableBackup();
    return true;
  }
  WriteTableBackup();
  std::string reason;
  const TableContents contents = tabWeb.Contents();
  for (const int waitMs : std::array{0, 6000, 10000}) {
    if (waitMs) SleepMs(waitMs);
    try {
      // Streamed to the file each try: the packet is never held whole in memory.
      FilePacketSink sink(tableFileName_);
      try {
        WritePacket(contents, PacketFormatForFileName(tableFileName_), sink);
      } catch (const DatasetError& e) {
        ShowMessage("Cannot save the page table (" + tableFileName_ + "): " + e.what(), kIconError);
        return false;
      }
      sink.Commit();
      if (std::shared_ptr<const StoredRows> written = sink.WrittenRows()) tabWeb.RememberStoredRows(std::move(written));
      savedStamp_ = tabWeb.ChangeStamp();
      savedSinceOpen_ = fileHoldsRows_ = true;
      return true;
    } catch (const FileError& e) {
      reason = e.what();
    }
  }
  ShowMessage("Cannot save the page table: " + reason + "\r\nThe changes stay in memory; the next save tries again.",
              kIconError);
  return false;
}

void Tdm::ClosePageTable() {
  if (!tabWeb.Active()) return;
  try {
    tabWeb.Post();  // an edit in progress belongs in the saved table
  } catch (const std::exception& e) {
    // The posted rows are saved all the same; only the refused edit is dropped.
    ShowMessage(std::string("The page being edited could not be stored: ") + e.what(), kIconError);
    tabWeb.Cancel();
  }
  if (!tableFileName_.empty()) {
    SavePageTable();
    std::string compactName = tableFileName_;
    const std::size_t xml = compactName.find(".xml");
    if (xml != std::string::npos) compactName.replace(xml, 4, ".cds");
    if (compactName != tableFileName_ && CompactCopyStale(compactName)) {
      try {
        SaveDataSetFile(tabWeb, compactName);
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
  for (clone.First(); !clone.Eof(); clone.Next()) {
    if (!clone.FieldByName("W_CHANGED").AsBoolean()) continue;
    clone.Edit();
    clone.FieldByName("W_CHANGED").SetBoolean(false);
    clone.Post();
  }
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
