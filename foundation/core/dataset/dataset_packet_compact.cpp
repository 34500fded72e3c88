// The compact table file: a header, the zlib-compressed columns and rows, and
// a CRC-32 of everything before it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

#include <unordered_set>

#include <zlib.h>

#include "foundation/core/dataset/dataset_packet.h"
#include "foundation/core/dataset/packet_deflater.h"
#include "foundation/core/dataset/packet_sink.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/deferred_text.h"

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

// Little-endian numbers and length-prefixed texts, gathered in a small buffer
// that is handed on when full; long texts are handed on directly.
class Encoder {
 public:
  explicit Encoder(std::function<void(std::string_view)> handOn) : handOn_(std::move(handOn)) {}
  template <class T>
  void Put(T n) {
    char bytes[sizeof n];
    for (std::size_t i = 0; i < sizeof n; ++i) bytes[i] = static_cast<char>(static_cast<std::uint64_t>(n) >> (8 * i));
    out_.append(bytes, sizeof n);
    if (out_.size() >= kGather) Flush();
  }
  void PutText(std::string_view s) {
    Put(static_cast<std::uint32_t>(s.size()));
    if (s.size() < kGather) {
      out_.append(s);
      if (out_.size() >= kGather) Flush();
      return;
    }
    Flush();
    handOn_(s);
  }
  void Flush() {
    handOn_(out_);
    out_.clear();
  }

 private:
  static constexpr std::size_t kGather = 1 << 16;
  std::function<void(std::string_view)> handOn_;
  std::string out_;
};

template <class T>
void PutLittleEndian(std::string& out, T n) {
  for (std::size_t i = 0; i < sizeof n; ++i) out += static_cast<char>(static_cast<std::uint64_t>(n) >> (8 * i));
}

template <class T>
T GetLittleEndian(std::string_view bytes) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) n |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return static_cast<T>(n);
}

// The payload as the compressed stream gives it: inflated into a small window
// as the reader needs bytes, long texts straight into their own storage. The
// stream must give exactly the stated size, checked as it goes and by Finish.
class Decoder {
 public:
  Decoder(std::string_view packed, std::uint64_t rawSize) : packed_(packed), left_(rawSize), unread_(rawSize) {
    if (inflateInit(&z_) != Z_OK) throw DatasetError("the table data cannot be decompressed");
  }
  ~Decoder() { inflateEnd(&z_); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  template <class T>
  T Get() {
    Need(sizeof(T));
    const T n = GetLittleEndian<T>(std::string_view(window_.data() + at_, sizeof(T)));
    at_ += sizeof(T);
    left_ -= sizeof(T);
    return n;
  }
  std::string GetText() {
    const auto size = Get<std::uint32_t>();
    if (left_ < size) EndsEarly();
    std::string s(size, '\0');
    const std::size_t buffered = std::min<std::size_t>(size, filled_ - at_);
    std::memcpy(s.data(), window_.data() + at_, buffered);
    at_ += buffered;
    Inflate(s.data() + buffered, size - buffered);
    left_ -= size;
    return s;
  }
  bool AtEnd() const { return left_ == 0; }
  std::uint64_t Left() const { return left_; }
  // The stream ends exactly at the stated size (the rest read or not).
  void Finish() {
    char scratch[1 << 14];
    while (unread_ > 0) Inflate(scratch, static_cast<std::size_t>(std::min<std::uint64_t>(unread_, sizeof scratch)));
    char extra;
    if (!ended_ && (Run(&extra, 1) != 0 || !ended_)) Fail();
  }

 private:
  [[noreturn]] static void Fail() { throw DatasetError("the table data cannot be decompressed"); }

  // A stream that does not hold the stated size is the graver fault.
  [[noreturn]] void EndsEarly() {
    Finish();
    throw DatasetError("the table data ends too early");
  }

  void Need(std::size_t n) {
    if (left_ < n) EndsEarly();
    if (filled_ - at_ >= n) return;
    std::memmove(window_.data(), window_.data() + at_, filled_ - at_);
    filled_ -= at_;
    at_ = 0;
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(window_.size() - filled_, unread_));
    Inflate(window_.data() + filled_, want);
    filled_ += want;
  }

  // Exactly `count` bytes of the stated payload into `to`.
  void Inflate(char* to, std::size_t count) {
    while (count > 0) {
      const std::size_t got = Run(to, count);
      if (got == 0 && ended_) Fail();
      to += got, count -= got, unread_ -= got;
    }
  }

  // Up to `count` bytes; answers how many came.
  std::size_t Run(char* to, std::size_t count) {
    if (ended_) return 0;
    if (z_.avail_in == 0 && !packed_.empty()) {
      const std::size_t piece = std::min<std::size_t>(packed_.size(), 1u << 30);
      z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed_.data()));
      z_.avail_in = static_cast<uInt>(piece);
      packed_.remove_prefix(piece);
    }
    const uInt room = static_cast<uInt>(std::min<std::size_t>(count, 1u << 30));
    z_.next_out = reinterpret_cast<Bytef*>(to);
    z_.avail_out = room;
    const int result = inflate(&z_, Z_NO_FLUSH);
    if (result == Z_STREAM_END) ended_ = true;
    else if (result != Z_OK) Fail();
    return room - z_.avail_out;
  }

  z_stream z_{};
  std::string_view packed_;
  std::uint64_t left_;    // stated payload bytes not yet decoded
  std::uint64_t unread_;  // stated payload bytes not yet inflated
  bool ended_ = false;
  std::string window_ = std::string(1 << 16, '\0');
  std::size_t at_ = 0, filled_ = 0;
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
  } else if (const DeferredText* deferred = value.AsDeferredPtr(); deferred && !deferred->Made()) {
    // A page's text not used yet is not kept after the write either.
    e.Put(std::uint8_t{kText});
    e.PutText(deferred->MakeUnkept());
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

std::uint32_t Crc(std::string_view bytes, uLong crc = crc32(0L, Z_NULL, 0)) {
  // crc32 takes at most 4 GiB at a time.
  for (std::size_t at = 0; at < bytes.size(); at += 1u << 30) {
    const std::size_t n = std::min<std::size_t>(bytes.size() - at, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(n));
  }
  return static_cast<std::uint32_t>(crc);
}

void PutPayload(Encoder& payload, const TableContents& table) {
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
  payload.Flush();
}

// The header, the compressed payload and the CRC of both, the CRC taken as
// the bytes pass.
void WriteCompactFile(PacketDeflater& deflater, PacketSink& sink) {
  const std::uint64_t rawSize = deflater.Fed();
  const std::string packed = deflater.Finish();
  std::string header(kMagic);
  PutLittleEndian(header, kVersion);
  PutLittleEndian(header, std::uint16_t{0});
  PutLittleEndian(header, rawSize);
  PutLittleEndian(header, static_cast<std::uint64_t>(packed.size()));
  sink.Write(header);
  sink.Write(packed);
  std::string crc;
  PutLittleEndian(crc, Crc(packed, Crc(header)));
  sink.Write(crc);
}

}  // namespace

bool IsCompactPacket(std::string_view bytes) { return bytes.starts_with(kMagic); }

std::string WriteCompactPacket(const TableContents& table) {
  StringPacketSink sink;
  WriteCompactPacket(table, sink);
  return sink.Take();
}

void WriteCompactPacket(const TableContents& table, PacketSink& sink) {
  PacketDeflater deflater;
  Encoder payload([&deflater](std::string_view bytes) { deflater.Feed(bytes); });
  PutPayload(payload, table);
  WriteCompactFile(deflater, sink);
}

std::string CompactPayload(const TableContents& table) {
  std::string out;
  Encoder payload([&out](std::string_view bytes) { out.append(bytes); });
  PutPayload(payload, table);
  return out;
}

std::string WrapCompactPayload(std::string_view payload) {
  PacketDeflater deflater;
  deflater.Feed(payload);
  StringPacketSink sink;
  WriteCompactFile(deflater, sink);
  return sink.Take();
}

TableContents ReadCompactPacket(std::string_view bytes) {
  if (!IsCompactPacket(bytes)) throw DatasetError("not a compact table file");
  if (bytes.size() < kHeaderSize + 4) throw DatasetError("the file is truncated");
  const auto version = GetLittleEndian<std::uint16_t>(bytes.substr(8));
  const auto rawSize = GetLittleEndian<std::uint64_t>(bytes.substr(12));
  const auto packedSize = GetLittleEndian<std::uint64_t>(bytes.substr(20));
  if (version != kVersion) throw DatasetError("compact table version " + std::to_string(version) + " is not known");
  if (bytes.size() - kHeaderSize - 4 != packedSize) throw DatasetError("the file is truncated or has extra bytes");
  if (rawSize > packedSize * 1100 + 1024) throw DatasetError("the stated table size is impossible");
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  if (GetLittleEndian<std::uint32_t>(bytes.substr(body.size())) != Crc(body))
    throw DatasetError("the checksum does not match");

  // Inflated as it is decoded: the whole uncompressed image is never held.
  Decoder d(bytes.substr(kHeaderSize, packedSize), rawSize);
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
  d.Finish();
  if (!d.AtEnd()) throw DatasetError("the table data has extra bytes");
  return table;
}

}  // namespace vlm
