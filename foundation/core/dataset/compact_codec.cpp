/*
 * Turns column descriptions and row values into little-endian bytes and back. Writing goes through
 * an encoder that gathers small items for a callback and needs a last Flush; reading pulls from a
 * decoder that refills a window from the zlib stream and counts down the stated size. The readers
 * weigh their counts against that remainder, so they must run in the order of the stream: columns
 * first, then the row count and rows. Finish then confirms that the stream ends where stated, and
 * bad data surfaces as DatasetError.
 */
#include "foundation/core/dataset/compact_codec.h"

#include <cmath>
#include <cstring>
#include <unordered_set>

#include "foundation/core/memory/heap_room.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/deferred_text.h"

namespace vlm::compact {
namespace {

[[noreturn]] void Fail() { throw DatasetError("the table data cannot be decompressed"); }

}  // namespace

std::uint32_t Crc(std::string_view bytes, uLong crc) {
  // crc32 takes at most 4 GiB at a time.
  for (std::size_t at = 0; at < bytes.size(); at += 1u << 30) {
    // Each piece starts from the checksum of the one before, so the result equals a single pass. A
    // caller can continue an earlier checksum the same way through crc.
    const std::size_t n = std::min<std::size_t>(bytes.size() - at, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(n));
  }
  return static_cast<std::uint32_t>(crc);
}

void Encoder::PutText(std::string_view s) {
  Put(static_cast<std::uint32_t>(s.size()));
  if (s.size() < kGather) {
    out_.append(s);
    if (out_.size() >= kGather) Flush();
    return;
  }
  // The gathered bytes, among them the length just put, must go out first; otherwise the text
  // would stand ahead of its own length.
  Flush();
  handOn_(s);
}

// Bytes short of a full buffer stay in out_ until this runs, so a writer has to call it once after
// its last Put.
void Encoder::Flush() {
  handOn_(out_);
  out_.clear();
}

// Both counters start at the stated size. unread_ falls as bytes are inflated and left_ as they
// are decoded, so left_ - unread_ equals the bytes waiting in the window, filled_ - at_. GetText
// and Need rely on this.
Decoder::Decoder(std::string_view packed, std::uint64_t rawSize) : packed_(packed), left_(rawSize), unread_(rawSize) {
  if (inflateInit(&z_) != Z_OK) Fail();
}

Decoder::~Decoder() { inflateEnd(&z_); }

std::string Decoder::GetText() {
  const auto size = Get<std::uint32_t>();
  // Checked before the string is allocated, so a length larger than the stated remainder costs no
  // memory.
  if (left_ < size) EndsEarly();
  std::string s(size, '\0');
  // The window may already hold the start of the text. Of 100000 bytes with 20000 waiting, those
  // are copied and the other 80000 are inflated straight into s, bypassing the window.
  const std::size_t buffered = std::min<std::size_t>(size, filled_ - at_);
  std::memcpy(s.data(), window_.data() + at_, buffered);
  at_ += buffered;
  Inflate(s.data() + buffered, size - buffered);
  left_ -= size;
  return s;
}

// Inflates and drops whatever is still unread, without touching left_ or the window, so no value
// may be read after it.
void Decoder::Finish() {
  char scratch[1 << 14];
  while (unread_ > 0) Inflate(scratch, static_cast<std::size_t>(std::min<std::uint64_t>(unread_, sizeof scratch)));
  // zlib may have given all stated bytes without having reached the stream's end mark and
  // checksum. Room for one more byte lets it get there; a byte that does arrive means the stream
  // is longer than stated.
  char extra;
  if (!ended_ && (Run(&extra, 1) != 0 || !ended_)) Fail();
}

// A stream that does not hold the stated size is the graver fault.
void Decoder::EndsEarly() {
  // Throws by itself when the stream is broken or of the wrong size, so the message below is only
  // for a stream that is sound but too short for its contents.
  Finish();
  throw DatasetError("the table data ends too early");
}

void Decoder::Need(std::size_t n) {
  if (left_ < n) EndsEarly();
  if (filled_ - at_ >= n) return;
  // Moves the waiting bytes to the front to make room behind them; memmove, because the two ranges
  // may overlap.
  std::memmove(window_.data(), window_.data() + at_, filled_ - at_);
  filled_ -= at_;
  at_ = 0;
  // Capped by unread_ so that filling the window never asks for more than the stated size. With 3
  // bytes waiting and 7 unread, left_ is 10: a Need of 8 inflates 7 and has 10 at hand.
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(window_.size() - filled_, unread_));
  Inflate(window_.data() + filled_, want);
  filled_ += want;
}

// Exactly `count` bytes of the stated payload into `to`.
void Decoder::Inflate(char* to, std::size_t count) {
  while (count > 0) {
    // Nothing may come although the stream goes on, for instance when zlib only took in input;
    // then the loop tries again. It cannot spin, since inflate reports an error once it makes no
    // progress.
    const std::size_t got = Run(to, count);
    if (got == 0 && ended_) Fail();
    to += got, count -= got, unread_ -= got;
  }
}

// Up to `count` bytes; answers how many came.
std::size_t Decoder::Run(char* to, std::size_t count) {
  if (ended_) return 0;
  // avail_in is a 32-bit count, so the input is handed over in pieces of at most 1 GiB. zlib reads
  // packed_ in place, so those bytes must outlive the decoder.
  if (z_.avail_in == 0 && !packed_.empty()) {
    const std::size_t piece = std::min<std::size_t>(packed_.size(), 1u << 30);
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed_.data()));
    z_.avail_in = static_cast<uInt>(piece);
    packed_.remove_prefix(piece);
  }
  const uInt room = static_cast<uInt>(std::min<std::size_t>(count, 1u << 30));
  z_.next_out = reinterpret_cast<Bytef*>(to);
  z_.avail_out = room;
  // Z_BUF_ERROR, zlib's answer when input has run out, is treated as a failure as well, which is
  // how a cut-off stream is noticed.
  const int result = inflate(&z_, Z_NO_FLUSH);
  if (result == Z_STREAM_END)
    ended_ = true;
  else if (result != Z_OK)
    Fail();
  return room - z_.avail_out;
}

void PutValue(Encoder& e, const Value& value) {
  if (const std::int64_t* i = value.AsIntegerPtr()) {
    e.Put(std::uint8_t{kInteger});
    e.Put(*i);
  } else if (const double* f = value.AsFloatPtr()) {
    // The double travels as its bit pattern and comes back exactly. Put on the double itself would
    // convert it, turning 1.5 into 1.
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

// kPieceText ends in the throw below; GetRows has to take that tag out before calling this.
Value GetValue(Decoder& d, std::uint8_t tag) {
  switch (tag) {
    case kNull: return Value();
    case kInteger: return Value(d.Get<std::int64_t>());
    case kFloat: {
      const auto bits = d.Get<std::uint64_t>();
      double f;
      std::memcpy(&f, &bits, sizeof f);
      return Value(f);
    }
    case kBoolean: return Value(d.Get<std::uint8_t>() != 0);
    case kText: return Value(d.GetText());
  }
  throw DatasetError("unknown value tag in the table data");
}

bool FitsColumn(const FieldDef& def, const Value& value) {
  if (value.IsNull()) return true;
  switch (StorageOf(def.type)) {
    case StorageKind::Integer: return value.AsIntegerPtr() && FitsIntegerColumn(def.type, *value.AsIntegerPtr());
    case StorageKind::Float: {
      // Finite, and a date a day or a moment the XML form can write.
      const double* f = value.AsFloatPtr();
      if (!f || !std::isfinite(*f)) return false;
      // A Date must be a whole number: 45000.5 is refused because its floor is 45000, while a
      // DateTime may carry the fraction.
      if (def.type == FieldType::Date) return IsValidDateTime(*f) && *f == std::floor(*f);
      return def.type != FieldType::DateTime || IsValidDateTime(*f);
    }
    case StorageKind::Boolean: return value.AsBooleanPtr() != nullptr;
    case StorageKind::Text: return value.AsDeferredPtr() || value.AsTextPtr();
  }
  return false;
}

// GetColumns reads these fields back in the same order, and kMinFieldBytes counts them, so the
// three must change together.
void PutColumns(Encoder& e, const std::vector<FieldDef>& fields) {
  e.Put(static_cast<std::uint32_t>(fields.size()));
  for (const FieldDef& def : fields) {
    e.PutText(def.name);
    e.Put(static_cast<std::int32_t>(def.type));
    e.Put(static_cast<std::int32_t>(def.size));
    e.PutText(def.subtype);
    e.PutText(def.packetType);
  }
}

std::vector<FieldDef> GetColumns(Decoder& d) {
  // A column takes at least 21 bytes, so 210 bytes left allow 10 columns at most.
  const auto fieldCount = d.Get<std::uint32_t>();
  // Every count is weighed against the bytes that could hold it before
  // anything is allocated: a forged count is refused in time the file's size allows.
  if (fieldCount > kMaxFields || fieldCount > d.Left() / kMinFieldBytes)
    throw DatasetError("the column count " + std::to_string(fieldCount) + " does not fit the table data");
  std::vector<FieldDef> fields;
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
    // Names are compared in lower case, so "Id" and "ID" count as repeated; insert answers false
    // in second for one already there.
    if (def.name.empty() || !names.insert(LowerAscii(def.name)).second)
      throw DatasetError("column " + std::to_string(i + 1) + " has an empty or repeated name");
    fields.push_back(std::move(def));
  }
  return fields;
}

std::uint64_t GetRowCount(Decoder& d, std::size_t fieldCount) {
  // With 100 bytes left and 3 columns, at most 33 rows pass. Testing for zero columns first also
  // keeps the division from dividing by zero.
  const auto rowCount = d.Get<std::uint64_t>();
  // A row costs at least one tag byte a column; a table without columns has no rows.
  if (rowCount > kMaxRows || (fieldCount == 0 ? rowCount != 0 : rowCount > d.Left() / fieldCount))
    throw DatasetError("the row count " + std::to_string(rowCount) + " does not fit the table data");
  return rowCount;
}

std::vector<RowValues> GetRows(Decoder& d, const std::vector<FieldDef>& fields,
                               const std::function<Value(Decoder&)>& getPiece) {
  // Reads the row count itself, so the decoder must stand right behind the columns; calling
  // GetRowCount beforehand would consume it.
  const std::uint64_t rowCount = GetRowCount(d, fields.size());
  // Each row's values, the row's shared holders here and in the table, and
  // about a long text's worth of blocks besides.
  PrepareHeapRoom(static_cast<std::size_t>(rowCount) * (fields.size() * sizeof(Value) + 448));
  std::vector<RowValues> rows;
  rows.reserve(static_cast<std::size_t>(rowCount));
  for (std::uint64_t r = 0; r < rowCount; ++r) {
    std::vector<Value> values;
    values.reserve(fields.size());
    for (const FieldDef& def : fields) {
      const auto tag = d.Get<std::uint8_t>();
      // A piece is checked only for standing in a text column, since its value comes from
      // getPiece; inline values go through FitsColumn.
      const bool piece = tag == kPieceText;
      if (piece && !getPiece) throw DatasetError("unknown value tag in the table data");
      values.push_back(piece ? getPiece(d) : GetValue(d, tag));
      if (piece ? StorageOf(def.type) != StorageKind::Text : !FitsColumn(def, values.back()))
        throw DatasetError("row " + std::to_string(r + 1) + ", field '" + def.name +
                           "': the value does not fit the field's type");
    }
    // From here on the row is shared and const, so all its checks have to come before.
    rows.push_back(std::make_shared<const std::vector<Value>>(std::move(values)));
  }
  return rows;
}

}  // namespace vlm::compact
