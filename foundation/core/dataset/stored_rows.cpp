/*
 * Matches rows in memory with the byte ranges they occupy in a table's XML file, so that a save
 * can copy those bytes instead of encoding the values. KeepXmlFileRows builds the index from
 * places its caller gathered; StoredRowCopier later reopens the path and looks each row up. A row
 * is recognised by the address of its shared value vector, never by comparing values, and the file
 * by its FileIdentity.
 */
#include "foundation/core/dataset/stored_rows.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "foundation/core/dataset/packet_sink.h"

namespace vlm {

XmlFileRows::XmlFileRows(std::string path, FileIdentity identity, std::vector<FieldDef> fields,
                         const std::vector<RowPlace>& places)
    : path_(std::move(path)), identity_(identity), fields_(std::move(fields)) {
  places_.reserve(places.size());
  for (const RowPlace& place : places) places_.push_back({place.row.get(), place.row, place.offset, place.length});
  // Find searches this by halves, so the order must hold; std::less also orders pointers into
  // unrelated allocations, which a plain < need not.
  std::sort(places_.begin(), places_.end(),
            [](const Placed& a, const Placed& b) { return std::less<>()(a.address, b.address); });
}

std::optional<RowPlace> XmlFileRows::Find(const RowValues& row) const {
  const auto it = std::lower_bound(
      places_.begin(), places_.end(), row.get(),
      [](const Placed& placed, const std::vector<Value>* address) { return std::less<>()(placed.address, address); });
  if (it == places_.end() || it->address != row.get() || it->row.expired()) return std::nullopt;
  // The row stays null here; PlacesOfAll fills it in.
  return RowPlace{nullptr, it->offset, it->length};
}

// Columns are compared by position, so the same fields in another order do not match.
bool XmlFileRows::WrittenWith(const std::vector<FieldDef>& fields) const {
  if (fields.size() != fields_.size()) return false;
  for (std::size_t c = 0; c < fields.size(); ++c) {
    const FieldDef &a = fields[c], &b = fields_[c];
    if (a.name != b.name || a.type != b.type || a.size != b.size || a.subtype != b.subtype ||
        a.packetType != b.packetType)
      return false;
  }
  return true;
}

std::optional<std::vector<RowPlace>> XmlFileRows::PlacesOfAll(const std::vector<RowValues>& rows) const {
  if (rows.size() != places_.size()) return std::nullopt;
  std::vector<RowPlace> all;
  all.reserve(rows.size());
  for (const RowValues& row : rows) {
    // With places 100+40 and 140+30, the order 100, 140 passes; 140, 100 fails because 100 lies
    // before 170.
    std::optional<RowPlace> place = Find(row);
    // Rows placed one after the other, so none is missing and none twice.
    if (!place || (!all.empty() && place->offset < all.back().offset + all.back().length)) return std::nullopt;
    place->row = row;
    all.push_back(std::move(*place));
  }
  return all;
}

StoredRowCopier::StoredRowCopier(const TableContents& table) {
  const auto* rows = dynamic_cast<const XmlFileRows*>(table.stored.get());
  if (!rows || !rows->WrittenWith(table.fields)) return;
  fd_ = ::open(rows->path().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  // The identity is taken from the open descriptor, so a rename after this point cannot swap the
  // file. rows_ is a bare pointer into table.stored, which must outlive the copier.
  if (IdentityOf(fd_) == rows->identity()) {
    rows_ = rows;
  } else {
    ::close(fd_);
    fd_ = -1;
  }
}

StoredRowCopier::~StoredRowCopier() {
  if (fd_ >= 0) ::close(fd_);
}

bool StoredRowCopier::Copy(const RowValues& row, PacketSink& sink) {
  const std::optional<RowPlace> place = rows_ ? rows_->Find(row) : std::nullopt;
  if (!place) return false;
  // The sink may hold this piece back to join it with the next one, so fd_ must stay open until
  // the sink has flushed.
  sink.CopyFromFile(fd_, place->offset, place->length);
  return true;
}

std::shared_ptr<const StoredRows> KeepXmlFileRows(const std::string& path, int fd, const FileIdentity& before,
                                                  const std::vector<FieldDef>& fields,
                                                  const std::vector<RowPlace>& places) {
  // Offsets gathered from a file that changed meanwhile could point at other bytes.
  if (places.empty() || IdentityOf(fd) != before) return nullptr;
  return std::make_shared<XmlFileRows>(path, before, fields, places);
}

}  // namespace vlm
