// The data module: the page table of the open project for the whole run,
// its lookup cursor, and the storage-side operations on it.
#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dataset/dataset.h"

namespace vlm {

// What the page table needs of the open project's settings.
class PageIdSettings {
 public:
  virtual ~PageIdSettings() = default;
  virtual int WebID() const = 0;  // the last page id handed out
};

class Tdm {
 public:
  Tdm();
  ~Tdm();  // closes the table, which saves it
  Tdm(const Tdm&) = delete;
  Tdm& operator=(const Tdm&) = delete;

  Dataset tabWeb;        // the page table; events are wired by the site model
  Dataset tabWeb_clone;  // look-ups and walks that must not move tabWeb
  std::string LastExternLink;
  int CurrentCharset = 1;
  bool BatchInsert = false;
  bool KeepChangedFlags = false;

  // The open project's settings while a project is bound; nullptr otherwise.
  void BindProject(const PageIdSettings* settings) { settings_ = settings; }
  bool ProjectBound() const { return settings_ != nullptr; }

  // Loads the table file (found without regard to case) into tabWeb and
  // clones tabWeb_clone over it in W_INDEX order. A "….xml" file whose
  // compact copy beside it records the file as it is now is read from the
  // copy. Throws DatasetError naming
  // the file when it cannot be read or lacks a required column
  // (page_columns.h); tabWeb is then left as it was.
  void OpenPageTable(const std::string& fileName);
  // Waits for a save made aside first, so whoever reads the file reads it whole.
  const std::string& TableFileName();
  // The rows in memory go to this file at the next save, changed or not.
  void SetTableFileName(std::string fileName);

  // Writes the table over its file, retrying after 6 s and 10 s, and
  // refreshes "web.bup" with the same packet. A third failure is reported and
  // the table stays unsaved.
  // A table unchanged since it was read or saved is not written again (only
  // a missing "web.bup" is); true then.
  bool SavePageTable();
  // As SavePageTable, but the files are written on a thread of their own
  // while the caller goes on (a build composes the site meanwhile); what is
  // saved is the rows of this moment. A table unchanged since that moment is
  // not saved again; of a table unchanged since it was read or saved only a
  // missing "web.bup" is written, aside as well. Every later call here that reads, writes or closes the
  // table's files waits for that save first and reports its trouble.
  void SavePageTableAside();
  // Waits for a save made aside and reports its trouble; true when none was
  // under way or it succeeded.
  bool FinishTableSave();
  void WriteTableBackup();
  // Saves the table and then writes its compact copy (".xml" → ".cds")
  // when the table is saved now or was in this run or the copy is missing or
  // older, then closes it.
  void ClosePageTable();
  // True when posts or deletes happened since the table was loaded or saved.
  bool HasUnsavedChanges() const;

  static void ResetDataSet(Dataset& dataset);
  static void MarkPageChanged(Dataset& dataset, bool post);
  void ClearChangedFlags();
  static std::string FindFieldByCaption(Dataset& dataset, std::string_view caption);
  bool SetIndexField(Dataset& dataset, std::string_view column);
  static int GetMaxFieldValue(std::string_view column, Dataset& dataset, bool plusOne);
  int GetNextPageId() const;
  static void SetFieldLabels(Dataset& dataset);
  static void SetFieldFormats(Dataset& dataset);

 private:
  std::string ProjectFolder() const;
  bool CompactCopyStale(const std::string& compactName) const;
  // What writing the table's files gave, for the thread that owns the table.
  struct SaveResult {
    bool saved = false;
    std::string trouble;  // what the user is told when it failed
    std::shared_ptr<const StoredRows> written;
    bool backupOnly = false;  // only the missing backup of an unchanged table was written
  };
  // The table file with two retries after 6 s and 10 s, and its backup: for
  // an XML table file a copy of the file once saved, else written from the
  // rows beside it. Runs on any thread: it touches nothing but Contents and
  // the two files, and leaves telling the user to the table's owner.
  // With `backupLeftWriting` the backup may still be being written when it
  // answers; the future given there ends with it.
  static SaveResult WriteTableFiles(const TableContents& contents, const std::string& file, const std::string& backup,
                                    std::future<void>* backupLeftWriting = nullptr);
  static SaveResult WriteTableFile(const TableContents& contents, const std::string& file);
  bool SaveTable(std::future<void>* backupLeftWriting);
  bool TakeSaveResult(const SaveResult& result, std::uint64_t stamp);

  const PageIdSettings* settings_ = nullptr;
  std::string tableFileName_;
  std::uint64_t savedStamp_ = 0;
  bool savedSinceOpen_ = false;
  bool fileHoldsRows_ = false;  // the table file holds the rows last read or saved
  std::future<SaveResult> saveAside_;
  std::uint64_t asideStamp_ = 0;  // the change stamp of the rows being saved aside
};

// The one data module of the run; tests may install their own.
Tdm& dm();
Tdm* setDm(Tdm* module);  // nullptr: back to the program's own

}  // namespace vlm
