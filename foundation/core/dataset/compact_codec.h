// What both versions of the compact table file share: little-endian numbers
// and length-prefixed texts in, a zlib stream out, and the column and value
// encodings with the checks a reader makes on them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <zlib.h>

#include "platform/dataset/row_store.h"

namespace vlm::compact {

inline constexpr std::string_view kMagic{"VCDS\r\n\x1a\n", 8};

// The form's limits: far above any page table, low enough that a forged
// header cannot make the reader allocate without end.
inline constexpr std::uint32_t kMaxFields = 4096;
inline constexpr std::uint64_t kMaxRows = std::uint64_t{1} << 31;
// A column's description: a name of at least one byte and four numbers/lengths.
inline constexpr std::size_t kMinFieldBytes = 4 + 1 + 4 + 4 + 4 + 4;

enum Tag : std::uint8_t { kNull = 0, kInteger = 1, kFloat = 2, kBoolean = 3, kText = 4, kPieceText = 5 };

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

std::uint32_t Crc(std::string_view bytes, uLong crc = crc32(0L, Z_NULL, 0));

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
  void PutText(std::string_view s);
  void Flush();

 private:
  static constexpr std::size_t kGather = 1 << 16;
  std::function<void(std::string_view)> handOn_;
  std::string out_;
};

// A stream of compressed bytes as the reader needs them: inflated into a
// small window, long texts straight into their own storage. The stream must
// give exactly the stated size, checked as it goes and by Finish.
class Decoder {
 public:
  Decoder(std::string_view packed, std::uint64_t rawSize);
  ~Decoder();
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
  std::string GetText();
  bool AtEnd() const { return left_ == 0; }
  std::uint64_t Left() const { return left_; }
  // The stream ends exactly at the stated size (the rest read or not).
  void Finish();

 private:
  [[noreturn]] void EndsEarly();
  void Need(std::size_t n);
  void Inflate(char* to, std::size_t count);
  std::size_t Run(char* to, std::size_t count);

  z_stream z_{};
  std::string_view packed_;
  std::uint64_t left_;    // stated bytes not yet decoded
  std::uint64_t unread_;  // stated bytes not yet inflated
  bool ended_ = false;
  std::string window_ = std::string(1 << 16, '\0');
  std::size_t at_ = 0, filled_ = 0;
};

// A value as both versions store it inline (a deferred text is made for this
// write only, not kept).
void PutValue(Encoder& e, const Value& value);
// The value of tag `tag`, one of the inline tags.
Value GetValue(Decoder& d, std::uint8_t tag);
// A stored value of the kind its column holds (text columns hold text only).
bool FitsColumn(const FieldDef& def, const Value& value);

void PutColumns(Encoder& e, const std::vector<FieldDef>& fields);
// Reads and checks the column descriptions, then the row count, weighing
// every count against the bytes left before anything is allocated.
std::vector<FieldDef> GetColumns(Decoder& d);
std::uint64_t GetRowCount(Decoder& d, std::size_t fieldCount);
// Reads the row count and the rows after it, each value checked against its
// column. `getPiece` makes a value stored as a piece of its own (its tag
// read); without it that tag is refused.
std::vector<RowValues> GetRows(Decoder& d, const std::vector<FieldDef>& fields,
                               const std::function<Value(Decoder&)>& getPiece = nullptr);

}  // namespace vlm::compact
