#include "foundation/core/dataset/xml_row_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/core/dataset/xml_packet_rows.h"
#include "platform/dataset/dataset_error.h"

namespace vlm {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;
// A head is a few lines a column; one this long is no head of ours.
constexpr std::size_t kLongestHead = std::size_t{16} << 20;
constexpr std::string_view kRowsOpen = "<ROWDATA>", kRowsClose = "</ROWDATA", kPacketClose = "</DATAPACKET";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The input in a buffer that slides along it: bytes before the mark go when
// more room is needed, so only the row being read (and a piece) is held.
class SlidingBuffer {
 public:
  explicit SlidingBuffer(PacketInput& input) : input_(input), bytes_(kPiece, '\0') {}

  // The bytes in memory from input offset `at` (at or after the mark) on.
  std::string_view From(std::uint64_t at) const {
    const auto skip = static_cast<std::size_t>(at - start_);
    return skip >= end_ ? std::string_view() : std::string_view(bytes_.data() + skip, end_ - skip);
  }
  // Reads on until `count` bytes from `at` are in memory or the input ends;
  // false when they are not there (the end, or a read failure).
  bool Have(std::uint64_t at, std::size_t count) {
    while (From(at).size() < count) {
      if (ended_ || !ReadMore()) return false;
    }
    return true;
  }
  void Mark(std::uint64_t at) { mark_ = at; }
  bool Failed() const { return failed_; }

 private:
  bool ReadMore() {
    if (mark_ > start_) {
      const auto gone = static_cast<std::size_t>(mark_ - start_);
      std::memmove(bytes_.data(), bytes_.data() + gone, end_ - gone);
      end_ -= gone;
      start_ = mark_;
    }
    if (end_ == bytes_.size()) bytes_.resize(bytes_.size() * 2);  // one row longer than a piece
    const std::ptrdiff_t n = input_.Read(bytes_.data() + end_, bytes_.size() - end_);
    if (n < 0) failed_ = true;
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(n);
    return true;
  }

  PacketInput& input_;
  std::string bytes_;
  std::uint64_t start_ = 0, mark_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false, failed_ = false;
};

// The attributes of a ROW element held whole in `row` ("<ROW" to its ">"),
// when it is laid out simply: blanks before each name, name="value", and
// "/>" at the end. False otherwise.
bool SplitRow(std::string_view row, std::vector<PacketAttribute>& attributes) {
  attributes.clear();
  std::size_t i = 4;
  while (true) {
    const std::size_t name = row.find_first_not_of(" \t\r\n", i);
    if (name == std::string_view::npos) return false;
    if (row[name] == '/') return name + 2 == row.size();
    if (name == i) return false;  // no blank before a name
    const std::size_t equals = row.find('=', name);
    if (equals == std::string_view::npos || equals + 1 >= row.size() || row[equals + 1] != '"') return false;
    const std::size_t close = row.find('"', equals + 2);
    if (close == std::string_view::npos) return false;
    attributes.push_back({row.substr(name, equals - name), row.substr(equals + 2, close - equals - 2)});
    if (!IsXmlName(attributes.back().name)) return false;
    i = close + 1;
  }
}

class WrittenPacketReader {
 public:
  WrittenPacketReader(PacketInput& input, std::vector<RowPlace>* places, std::shared_ptr<const OpenTableFile> file)
      : buffer_(input), places_(places), file_(std::move(file)) {}

  std::optional<TableContents> Read() {
    if (!ReadHead()) return std::nullopt;
    int rowNumber = 0;
    std::vector<PacketAttribute> attributes;
    std::vector<char> base64;
    while (true) {
      at_ = SkipBlanks(at_);
      if (!buffer_.Have(at_, kRowsClose.size())) return std::nullopt;
      const std::string_view next = buffer_.From(at_);
      if (next.starts_with(kRowsClose)) return ReadTail() ? std::optional(std::move(table_)) : std::nullopt;
      if (!next.starts_with("<ROW") || !(IsBlank(next[4]) || next[4] == '/') || table_.fields.empty())
        return std::nullopt;
      buffer_.Mark(at_);
      const std::uint64_t end = RowEnd(at_);
      if (end == 0) return std::nullopt;
      buffer_.Have(at_, static_cast<std::size_t>(end - at_) + 1);  // and the line break, when there is one
      const std::string_view row = buffer_.From(at_).substr(0, static_cast<std::size_t>(end - at_));
      if (!SplitRow(row, attributes)) return std::nullopt;
      // A long Base64 value stays in the file: where it stands is where the
      // row stands plus where it stands in the row.
      DeferBase64 defer;
      if (file_)
        defer = [&](std::string_view text, std::size_t size) {
          const std::uint64_t offset = at_ + static_cast<std::uint64_t>(text.data() - row.data());
          return Value(std::make_shared<const FileBase64Text>(file_, offset, text.size(), size));
        };
      RowValues values;
      try {
        values = std::make_shared<const std::vector<Value>>(
            ValuesOfRow(table_.fields, columns_, attributes, ++rowNumber, true, &base64, defer));
      } catch (const DatasetError&) {
        return std::nullopt;
      }
      const std::string_view line = buffer_.From(at_).substr(0, row.size() + 1);
      if (places_ && line.ends_with("/>\n") && IsWrittenRow(line, table_.fields, *values, base64))
        places_->push_back({values, at_, line.size()});
      table_.rows.push_back(std::move(values));
      at_ = end;
    }
  }

 private:
  // Everything up to and including "<ROWDATA>", checked by the full reader's rules.
  bool ReadHead() {
    if (!StartsLikeXml()) return false;
    std::size_t open, searched = 0;  // only new bytes are searched, however small the reads
    while ((open = buffer_.From(0).find(kRowsOpen, searched)) == std::string_view::npos) {
      const std::size_t held = buffer_.From(0).size();
      if (held > kLongestHead || !buffer_.Have(0, held + 1)) return false;
      searched = held < kRowsOpen.size() ? 0 : held - kRowsOpen.size() + 1;
    }
    at_ = open + kRowsOpen.size();
    return ReadPacketHead(std::string(buffer_.From(0).substr(0, at_)), table_.fields, columns_);
  }

  // Whether the first character after a byte-order mark and blanks is "<",
  // however few bytes each read gives; a head's length of blanks at most.
  bool StartsLikeXml() {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    buffer_.Have(0, kByteOrderMark.size());
    const std::size_t from = buffer_.From(0).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (std::size_t at = from;;) {
      const std::string_view held = buffer_.From(0);
      const std::size_t first = held.find_first_not_of(" \t\r\n", at);
      if (first != std::string_view::npos) return held[first] == '<';
      at = std::max(at, held.size());
      if (held.size() > kLongestHead || !buffer_.Have(0, held.size() + 1)) return false;
    }
  }

  // The offset just past the ">" that closes the element starting at `at`
  // (quoted text skipped whole); 0 when the input ends first.
  std::uint64_t RowEnd(std::uint64_t at) {
    std::uint64_t scan = at;
    while (true) {
      if (!buffer_.Have(scan, 1)) return 0;
      const std::string_view held = buffer_.From(scan);
      const std::size_t stop = held.find_first_of("\">");
      if (stop == std::string_view::npos) {
        scan += held.size();
        continue;
      }
      scan += stop + 1;
      if (held[stop] == '>') return scan;
      for (std::size_t close; true;) {  // to the closing quote
        if (!buffer_.Have(scan, 1)) return 0;
        const std::string_view quoted = buffer_.From(scan);
        if ((close = quoted.find('"')) != std::string_view::npos) {
          scan += close + 1;
          break;
        }
        scan += quoted.size();
      }
    }
  }

  std::uint64_t SkipBlanks(std::uint64_t at) {
    while (buffer_.Have(at, 1)) {
      const std::string_view held = buffer_.From(at);
      const std::size_t other = held.find_first_not_of(" \t\r\n");
      if (other != std::string_view::npos) return at + other;
      at += held.size();
    }
    return at;
  }

  // "</ROWDATA>", "</DATAPACKET>" and nothing after them but blanks.
  bool ReadTail() {
    for (const std::string_view close : {kRowsClose, kPacketClose}) {
      at_ = SkipBlanks(at_);
      if (!buffer_.Have(at_, close.size()) || !buffer_.From(at_).starts_with(close)) return false;
      at_ = SkipBlanks(at_ + close.size());
      if (!buffer_.Have(at_, 1) || buffer_.From(at_)[0] != '>') return false;
      ++at_;
    }
    at_ = SkipBlanks(at_);
    return !buffer_.Have(at_, 1) && !buffer_.Failed();
  }

  SlidingBuffer buffer_;
  std::vector<RowPlace>* places_;
  std::shared_ptr<const OpenTableFile> file_;
  TableContents table_;
  PacketColumns columns_;
  std::uint64_t at_ = 0;
};

}  // namespace

std::ptrdiff_t BytesInput::Read(char* to, std::size_t room) {
  const std::size_t n = std::min(room, rest_.size());
  std::memcpy(to, rest_.data(), n);
  rest_.remove_prefix(n);
  return static_cast<std::ptrdiff_t>(n);
}

std::ptrdiff_t FileInput::Read(char* to, std::size_t room) {
  while (true) {
    const ssize_t n = ::pread(fd_, to, room, static_cast<off_t>(at_));
    if (n > 0) at_ += static_cast<std::uint64_t>(n);
    if (n >= 0 || errno != EINTR) return n;
  }
}

std::optional<TableContents> ReadWrittenXmlPacket(PacketInput& input, std::vector<RowPlace>* places,
                                                  std::shared_ptr<const OpenTableFile> file) {
  const std::size_t placesBefore = places ? places->size() : 0;
  std::optional<TableContents> table = WrittenPacketReader(input, places, std::move(file)).Read();
  if (!table && places) places->resize(placesBefore);
  return table;
}

}  // namespace vlm
