// Where the rows of a table stand in the XML file it was read from or last
// saved to. A save copies the rows that did not change from that file,
// kernel to kernel, instead of encoding their values again: after one change
// to a large table, saving costs about what copying its file costs.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/files/identity/file_identity.h"
#include "platform/dataset/row_store.h"

namespace vlm {

class PacketSink;

// A row and the bytes of its ROW element (line break included) in a file.
struct RowPlace {
  RowValues row;
  std::uint64_t offset = 0, length = 0;
};

class XmlFileRows final : public StoredRows {
 public:
  XmlFileRows(std::string path, FileIdentity identity, std::vector<FieldDef> fields,
              const std::vector<RowPlace>& places);

  // Where `row` stands, when it is one of the rows placed (and so unchanged).
  std::optional<RowPlace> Find(const RowValues& row) const;
  const std::string& path() const { return path_; }
  const FileIdentity& identity() const { return identity_; }
  // Whether a row of `fields` would be written as the placed rows were.
  bool WrittenWith(const std::vector<FieldDef>& fields) const;
  // Where each of `rows` stands, in their order, when the file holds exactly
  // these rows in that order and no others; nothing otherwise.
  std::optional<std::vector<RowPlace>> PlacesOfAll(const std::vector<RowValues>& rows) const;

 private:
  struct Placed {
    const std::vector<Value>* address;
    std::weak_ptr<const std::vector<Value>> row;  // no later row can take its address while it is held
    std::uint64_t offset, length;
  };
  std::string path_;
  FileIdentity identity_;
  std::vector<FieldDef> fields_;
  std::vector<Placed> places_;  // by address
};

// Copies a table's unchanged rows from the file that holds them into a sink,
// when that file is still as it was read or written and the columns are the
// same; otherwise Copy always answers false and the rows are encoded.
class StoredRowCopier {
 public:
  explicit StoredRowCopier(const TableContents& table);
  ~StoredRowCopier();
  StoredRowCopier(const StoredRowCopier&) = delete;
  StoredRowCopier& operator=(const StoredRowCopier&) = delete;

  bool Copy(const RowValues& row, PacketSink& sink);

 private:
  const XmlFileRows* rows_ = nullptr;
  int fd_ = -1;
};

// The rows of a table just read from the file open as `fd`, for a later save.
// Null when there is nothing to keep or the file changed while it was read.
std::shared_ptr<const StoredRows> KeepXmlFileRows(const std::string& path, int fd, const FileIdentity& before,
                                                  const std::vector<FieldDef>& fields,
                                                  const std::vector<RowPlace>& places);

}  // namespace vlm
