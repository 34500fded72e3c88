// The compact table file: a header, the zlib-compressed columns and rows, and
// a CRC-32 of everything before it.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <unordered_set>

#include <zlib.h>

#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/text/datetime.h"
#include "foundation/core/text/text_case.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

constexpr std::string_view kMagic{"VCDS\r\n\x1a\n", 8};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderSize = 8 + 2 + 2 + 8 + 8;  // magic, version, flags, sizes

// The form's limits: far above any page table, low enough that a forged
// header cannot make the reader allocate without end.
constexpr std::uint32_t kMaxFields = 4096;
constexpr std::uint64_t kMaxRows = std::uint64_t{1} << 31;
// A column's description: a name of at least one byte and four numbers/lengths.
constexpr std::size_t kMinFieldBytes = 4 + 1 + 4 + 4 + 4 + 4;

enum Tag : std::uint8_t { kNull = 0, kInteger = 1, kFloat = 2, kBoolean = 3, kText = 4 };

class Encoder {
 public:
  template <class T>
  void Put(T n) {
    char bytes[sizeof n];
    for (std::size_t i = 0; i < sizeof n; ++i) bytes[i] = static_cast<char>(static_cast<std::uint64_t>(n) >> (8 * i));
    out.append(bytes, sizeof n);
  }
  void PutText(std::string_view s) {
    Put(static_cast<std::uint32_t>(s.size()));
    out.append(s);
  }
  std::string out;
};

class Decoder {
 public:
  explicit Decoder(std::string_view in) : in_(in) {}
  template <class T>
  T Get() {
    Need(sizeof(T));
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) n |= std::uint64_t{static_cast<unsigned char>(in_[at_ + i])} << (8 * i);
    at_ += sizeof(T);
    return static_cast<T>(n);
  }
  std::string GetText() {
    const auto size = Get<std::uint32_t>();
    Need(size);
    std::string s(in_.substr(at_, size));
    at_ += size;
    return s;
  }
  bool AtEnd() const { return at_ == in_.size(); }
  std::size_t Left() const { return in_.size() - at_; }

 private:
  void Need(std::size_t n) const {
    if (in_.size() - at_ < n) throw DatasetError("the table data ends too early");
  }
  std::string_view in_;
  std::size_t at_ = 0;
};

void PutValue(Encoder& e, const Value& value) {
  if (const std::int64_t* i = value.AsIntegerPtr()) {
    e.Put(std::uint8_t{kInteger});
    e.Put(*i);
  } else if (const double* f = value.AsFloatPtr()) {
    std::uint64_t bits;
    std::memcpy(&bits, f, sizeof bits);
    e.Put(std::uint8_t{kFloat});
    e.Put(bits);
  } else if (const bool* b = value.AsBooleanPtr()) {
    e.Put(std::uint8_t{kBoolean});
    e.Put(std::uint8_t{*b});
  } else if (const std::string* t = value.AsTextPtr()) {
    e.Put(std::uint8_t{kText});
    e.PutText(*t);
  } else {
    e.Put(std::uint8_t{kNull});
  }
}

Value GetValue(Decoder& d) {
  switch (d.Get<std::uint8_t>()) {
    case kNull:
      return Value();
    case kInteger:
      return Value(d.Get<std::int64_t>());
    case kFloat: {
      const auto bits = d.Get<std::uint64_t>();
      double f;
      std::memcpy(&f, &bits, sizeof f);
      return Value(f);
    }
    case kBoolean:
      return Value(d.Get<std::uint8_t>() != 0);
    case kText:
      return Value(d.GetText());
  }
  throw DatasetError("unknown value tag in the table data");
}

// A stored value of the kind its column holds (text columns hold text only).
bool FitsColumn(const FieldDef& def, const Value& value) {
  if (value.IsNull()) return true;
  switch (StorageOf(def.type)) {
    case StorageKind::Integer:
      return value.AsIntegerPtr() && FitsIntegerColumn(def.type, *value.AsIntegerPtr());
    case StorageKind::Float: {
      // Finite, and a date a day or a moment the XML form can write.
      const double* f = value.AsFloatPtr();
      if (!f || !std::isfinite(*f)) return false;
      if (def.type == FieldType::Date) return IsValidDateTime(*f) && *f == std::floor(*f);
      return def.type != FieldType::DateTime || IsValidDateTime(*f);
    }
    case StorageKind::Boolean:
      return value.AsBooleanPtr() != nullptr;
    case StorageKind::Text:
      return value.AsTextPtr() != nullptr;
  }
  return false;
}

std::uint32_t Crc(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // crc32 takes at most 4 GiB at a time.
  for (std::size_t at = 0; at < bytes.size(); at += 1u << 30) {
    const std::size_t n = std::min<std::size_t>(bytes.size() - at, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(n));
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

bool IsCompactPacket(std::string_view bytes) { return bytes.starts_with(kMagic); }

std::string WriteCompactPacket(const TableContents& table) { return WrapCompactPayload(CompactPayload(table)); }

std::string CompactPayload(const TableContents& table) {
  Encoder payload;
  payload.Put(static_cast<std::uint32_t>(table.fields.size()));
  for (const FieldDef& def : table.fields) {
    payload.PutText(def.name);
    payload.Put(static_cast<std::int32_t>(def.type));
    payload.Put(static_cast<std::int32_t>(def.size));
    payload.PutText(def.subtype);
    payload.PutText(def.packetType);
  }
  payload.Put(static_cast<std::uint64_t>(table.rows.size()));
  for (const RowValues& row : table.rows)
    for (const Value& value : *row) PutValue(payload, value);

  return std::move(payload.out);
}

std::string WrapCompactPayload(std::string_view payload) {
  uLongf packedSize = compressBound(static_cast<uLong>(payload.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(payload.data()),
                static_cast<uLong>(payload.size()), Z_BEST_SPEED) != Z_OK)
    throw DatasetError("the table could not be compressed");
  packed.resize(packedSize);

  Encoder file;
  file.out.append(kMagic);
  file.Put(kVersion);
  file.Put(std::uint16_t{0});
  file.Put(static_cast<std::uint64_t>(payload.size()));
  file.Put(static_cast<std::uint64_t>(packed.size()));
  file.out.append(packed);
  file.Put(Crc(file.out));
  return std::move(file.out);
}

TableContents ReadCompactPacket(std::string_view bytes) {
  if (!IsCompactPacket(bytes)) throw DatasetError("not a compact table file");
  if (bytes.size() < kHeaderSize + 4) throw DatasetError("the file is truncated");
  Decoder header(bytes.substr(kMagic.size(), kHeaderSize - kMagic.size()));
  const auto version = header.Get<std::uint16_t>();
  header.Get<std::uint16_t>();
  const auto rawSize = header.Get<std::uint64_t>();
  const auto packedSize = header.Get<std::uint64_t>();
  if (version != kVersion) throw DatasetError("compact table version " + std::to_string(version) + " is not known");
  if (bytes.size() - kHeaderSize - 4 != packedSize) throw DatasetError("the file is truncated or has extra bytes");
  if (rawSize > packedSize * 1100 + 1024) throw DatasetError("the stated table size is impossible");
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  if (Decoder(bytes.substr(body.size())).Get<std::uint32_t>() != Crc(body))
    throw DatasetError("the checksum does not match");

  std::string raw(rawSize, '\0');
  uLongf unpackedSize = static_cast<uLongf>(rawSize);
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &unpackedSize,
                 reinterpret_cast<const Bytef*>(bytes.data() + kHeaderSize), static_cast<uLong>(packedSize)) != Z_OK ||
      unpackedSize != rawSize)
    throw DatasetError("the table data cannot be decompressed");

  Decoder d(raw);
  TableContents table;
  const auto fieldCount = d.Get<std::uint32_t>();
  // Every count is weighed against the bytes that could hold it before
  // anything is allocated: a forged count is refused in time the file's size allows.
  if (fieldCount > kMaxFields || fieldCount > d.Left() / kMinFieldBytes)
    throw DatasetError("the column count " + std::to_string(fieldCount) + " does not fit the table data");
  std::unordered_set<std::string> names;
  for (std::uint32_t i = 0; i < fieldCount; ++i) {
    FieldDef def(d.GetText());
    def.type = static_cast<FieldType>(d.Get<std::int32_t>());
    def.size = d.Get<std::int32_t>();
    def.subtype = d.GetText();
    def.packetType = d.GetText();
    for (const std::string* text : {&def.name, &def.subtype, &def.packetType})
      if (text->find('\0') != std::string::npos)
        throw DatasetError("column " + std::to_string(i + 1) + " has a NUL byte in its description");
    // The XML reader keeps a fieldtype name only for a type it does not know.
    if (!def.packetType.empty() && def.type != FieldType::Unknown)
      throw DatasetError("column " + std::to_string(i + 1) + " names a type that its type number contradicts");
    if (def.size < 0 || def.size > 1 << 30)  // the sizes the XML form accepts
      throw DatasetError("column " + std::to_string(i + 1) + " has the impossible size " + std::to_string(def.size));
    if (def.name.empty() || !names.insert(LowerAscii(def.name)).second)
      throw DatasetError("column " + std::to_string(i + 1) + " has an empty or repeated name");
    table.fields.push_back(std::move(def));
  }
  const auto rowCount = d.Get<std::uint64_t>();
  // A row costs at least one tag byte a column; a table without columns has no rows.
  if (rowCount > kMaxRows || (fieldCount == 0 ? rowCount != 0 : rowCount > d.Left() / fieldCount))
    throw DatasetError("the row count " + std::to_string(rowCount) + " does not fit the table data");
  table.rows.reserve(static_cast<std::size_t>(rowCount));
  for (std::uint64_t r = 0; r < rowCount; ++r) {
    std::vector<Value> values;
    values.reserve(fieldCount);
    for (std::uint32_t c = 0; c < fieldCount; ++c) {
      values.push_back(GetValue(d));
      if (!FitsColumn(table.fields[c], values.back()))
        throw DatasetError("row " + std::to_string(r + 1) + ", field '" + table.fields[c].name +
                           "': the value does not fit the field's type");
    }
    table.rows.push_back(std::make_shared<const std::vector<Value>>(std::move(values)));
  }
  if (!d.AtEnd()) throw DatasetError("the table data has extra bytes");
  return table;
}

}  // namespace vlm
