#include "foundation/core/dataset/dataset_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "foundation/core/files/atomic_file.h"
#include "foundation/core/dataset/dataset_packet.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {

std::string ReadTableFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw DatasetError("Cannot load table file (" + fileName + "): " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

TableContents ReadDataSetFile(const std::string& fileName) {
  std::string bytes = ReadTableFileBytes(fileName);
  try {
    return ReadPacket(std::move(bytes));
  } catch (const DatasetError& e) {
    throw DatasetError("Cannot load table file (" + fileName + "): " + e.what());
  }
}

void LoadDataSetFile(Dataset& dataset, const std::string& fileName) { dataset.Open(ReadDataSetFile(fileName)); }

void WriteDataSetFile(const TableContents& table, const std::string& fileName) {
  std::string bytes;
  try {
    bytes = WritePacket(table, PacketFormatForFileName(fileName));
  } catch (const DatasetError& e) {
    throw DatasetError("Cannot save table file (" + fileName + "): " + e.what());
  }
  WriteFileAtomic(fileName, bytes);
}

void SaveDataSetFile(const Dataset& dataset, const std::string& fileName) {
  WriteDataSetFile(dataset.Contents(), fileName);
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
