#include "foundation/core/dataset/dataset_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "foundation/core/dataset/compact_pieces.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/packet_sink.h"
#include "foundation/core/dataset/stored_rows.h"
#include "foundation/core/dataset/table_file_text.h"
#include "foundation/core/dataset/xml_row_reader.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {

std::string ReadTableFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw DatasetError("Cannot load table file (" + fileName + "): " + std::strerror(errno));
  // One read into storage sized from the file (a table file runs to hundreds
  // of megabytes), then whatever a file that grew meanwhile still holds.
  std::error_code ec;
  const std::uintmax_t size =
      std::filesystem::is_regular_file(fileName, ec) ? std::filesystem::file_size(fileName, ec) : 0;
  std::string bytes;
  if (!ec && size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  char more[1 << 16];
  while (in.read(more, sizeof more) || in.gcount() > 0) bytes.append(more, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

namespace {

// A table file laid out as this program writes XML, read in pieces, with
// where its rows stand for the next save. Nothing for any other file (or one
// that cannot be opened): the whole-file read then reads it or says why not.
// Its long Base64 values stay in the file, held open, until first used.
std::optional<TableContents> ReadWrittenXmlFile(const std::string& fileName) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, ec);
  const std::shared_ptr<const OpenTableFile> file = ec ? nullptr : OpenTableFile::Open(absolute.string());
  if (!file) return std::nullopt;
  FileInput input(*file);
  std::vector<RowPlace> places;
  std::optional<TableContents> table = ReadWrittenXmlPacket(input, &places, file);
  // Values left in a file that changed while it was read would not be the
  // ones checked: the whole-file read then reads it.
  if (!table || !file->Unchanged()) return std::nullopt;
  table->stored = KeepXmlFileRows(absolute.string(), file->fd(), file->identity(), table->fields, places);
  return table;
}

}  // namespace

TableContents ReadDataSetFile(const std::string& fileName) {
  if (std::optional<TableContents> table = ReadPiecedCompactFile(fileName)) return std::move(*table);
  if (std::optional<TableContents> table = ReadWrittenXmlFile(fileName)) return std::move(*table);
  std::string bytes = ReadTableFileBytes(fileName);
  try {
    return ReadPacket(std::move(bytes));
  } catch (const DatasetError& e) {
    throw DatasetError("Cannot load table file (" + fileName + "): " + e.what());
  }
}

std::optional<TableContents> ReadCurrentCompactCopy(const std::string& xmlFile, const std::string& compactFile) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(xmlFile, ec);
  const std::shared_ptr<const OpenTableFile> xml = ec ? nullptr : OpenTableFile::Open(absolute.string());
  if (!xml) return std::nullopt;
  std::optional<CompactTwin> twin;
  std::optional<TableContents> table;
  try {
    table = ReadPiecedCompactFile(compactFile, &twin, xml);
  } catch (const DatasetError&) {
    return std::nullopt;  // the copy is only a faster way to the same rows
  }
  if (!table || !twin || twin->identity != xml->identity() || twin->places.size() != table->rows.size())
    return std::nullopt;
  std::vector<RowPlace> places;
  places.reserve(table->rows.size());
  for (std::size_t r = 0; r < table->rows.size(); ++r)
    places.push_back({table->rows[r], twin->places[r].first, twin->places[r].second});
  table->stored = std::make_shared<XmlFileRows>(absolute.string(), xml->identity(), table->fields, places);
  return table;
}

void LoadDataSetFile(Dataset& dataset, const std::string& fileName) { dataset.Open(ReadDataSetFile(fileName)); }

std::shared_ptr<const StoredRows> WriteDataSetFile(const TableContents& table, const std::string& fileName) {
  // Streamed to the temporary file: the packet is never whole in memory, and
  // a failure midway leaves the old file as it was.
  FilePacketSink sink(fileName);
  try {
    WritePacket(table, PacketFormatForFileName(fileName), sink);
  } catch (const DatasetError& e) {
    throw DatasetError("Cannot save table file (" + fileName + "): " + e.what());
  }
  sink.Commit();
  return sink.WrittenRows();
}

void SaveDataSetFile(const Dataset& dataset, const std::string& fileName) {
  if (std::shared_ptr<const StoredRows> written = WriteDataSetFile(dataset.Contents(), fileName))
    dataset.RememberStoredRows(std::move(written));
}

bool AddFieldToDataSetFile(const std::string& fileName, const std::string& fieldName, int size, int dataType,
                           bool& present) {
  present = false;
  TableContents table = ReadDataSetFile(fileName);
  for (const FieldDef& def : table.fields) {
    if (SameNameIgnoringCase(def.name, fieldName)) {
      present = true;
      return false;
    }
  }
  if (fieldName.empty()) throw DatasetError("Cannot add a column without a name to " + fileName);
  table.fields.emplace_back(fieldName, static_cast<FieldType>(dataType), size > 0 ? size : 0);
  for (RowValues& row : table.rows) {
    auto widened = std::make_shared<std::vector<Value>>(*row);
    widened->emplace_back();
    row = std::move(widened);
  }
  WriteDataSetFile(table, fileName);
  present = true;
  return true;
}

}  // namespace vlm
