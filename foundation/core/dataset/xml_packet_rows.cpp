/*
 * Turns the attributes of a ROW element into typed values, and values back into packet text.
 * ValuesOfRow finds the column of each attribute through PacketColumns, unescapes the text where
 * needed and has ValueFromPacketText parse it by the field's type; ValueToPacketText goes the
 * other way for one value. IsWrittenRow runs the ordinary WriteRow against a checker in place of
 * an output, to learn whether a row in a file already has the bytes a save would write.
 */
#include "foundation/core/dataset/xml_packet_rows.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "foundation/core/text/dates/datetime.h"
#include "platform/dataset/dataset_error.h"
#include "platform/dataset/deferred_text.h"
#include "platform/dataset/value_text.h"

namespace vlm {
namespace {

// Milliseconds follow the seconds without a separator: 5 March 2024, 14:07:09.250 gives
// "20240305T14:07:09250", the form ParseDateText reads back.
std::string DateText(double value, bool withTime) {
  const DateTimeParts d = DecodeDateTime(value);
  char buffer[32];
  if (withTime)
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d:%02d:%02d%03d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second, d.millisecond);
  else
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", d.year, d.month, d.day);
  return buffer;
}

// "yyyymmdd", optionally followed by "Thh:nn:ss" and up to three digits of milliseconds.
std::optional<double> ParseDateText(std::string_view text) {
  // Gives -1 for a non-digit or a range past the end of the text, which the range checks below
  // then refuse.
  auto number = [&](std::size_t at, std::size_t length) -> int {
    if (at + length > text.size()) return -1;
    int n = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      n = n * 10 + (text[i] - '0');
    }
    return n;
  };
  DateTimeParts parts;
  parts.year = number(0, 4), parts.month = number(4, 2), parts.day = number(6, 2);
  if (parts.year < 0 || parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31) return std::nullopt;
  if (text.size() == 8) return EncodeDateTime(parts);
  // 17 characters end at the seconds; 18 to 20 add one to three digits of milliseconds.
  if (text.size() < 17 || text[8] != 'T' || text[11] != ':' || text[14] != ':' || text.size() > 20) return std::nullopt;
  parts.hour = number(9, 2), parts.minute = number(12, 2), parts.second = number(15, 2);
  const std::size_t msDigits = text.size() - 17;
  parts.millisecond = msDigits ? number(17, msDigits) : 0;
  // Digits count as a decimal fraction of a second: "5" becomes 500 and "25" becomes 250. A -1
  // from a bad digit stays negative and is still refused below.
  for (std::size_t i = msDigits; i < 3; ++i) parts.millisecond *= 10;
  if (parts.hour < 0 || parts.hour > 23 || parts.minute < 0 || parts.minute > 59 || parts.second < 0 ||
      parts.second > 59 || parts.millisecond < 0)
    return std::nullopt;
  return EncodeDateTime(parts);
}

std::string Folded(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = FoldAscii(c);
  return out;
}

// Row attributes of the packet's own bookkeeping, not values: the change-log
// state the standard form writes, and our list of Base64 text columns.
bool IsRowBookkeeping(std::string_view name) { return name == "RowState" || name == kBase64Columns; }

// Matches whole names separated by single blanks, case included: in "Notes Memo", "Memo" is found
// on the second round and "Not" is not found.
bool Listed(std::string_view list, std::string_view name) {
  while (!list.empty()) {
    const std::size_t blank = list.find(' ');
    if (list.substr(0, blank) == name) return true;
    list = blank == std::string_view::npos ? std::string_view() : list.substr(blank + 1);
  }
  return false;
}

// An attribute's text as an XML parser gives it, for the texts this program
// writes: the five named entities and character references below 128. A raw
// "<", a raw control character (which a parser would turn into a blank) or
// any other reference is left to the full parser.
std::string_view Unescaped(std::string_view text, std::string& storage) {
  bool plain = true;
  for (const char c : text) plain = plain && static_cast<unsigned char>(c) >= 32 && c != '&' && c != '<';
  // The usual case costs no copy. The result views either `text` or `storage`, so a caller must be
  // done with it before passing the same storage again.
  if (plain) return text;
  storage.clear();
  auto refuse = [] { throw DatasetError("not in the layout this program writes"); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) < 32 || c == '<') refuse();
    if (c != '&') {
      storage += c;
      continue;
    }
    const std::size_t end = text.find(';', i);
    // At most seven characters may stand between "&" and ";", which also keeps `code` below from
    // overflowing.
    if (end == std::string_view::npos || end - i > 8) refuse();
    const std::string_view name = text.substr(i + 1, end - i - 1);
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    char decoded = 0;
    for (const auto& [entity, character] : kNamed)
      if (name == entity) decoded = character;
    // "&#65;" and "&#x41;" both give 'A'. Zero stands for not decoded, so "&#0;", "&#x;" and codes
    // from 128 up end in the refusal below.
    if (!decoded && name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      unsigned code = 0;
      std::size_t digits = 0;
      for (const char d : name.substr(hex ? 2 : 1)) {
        const int v = d >= '0' && d <= '9'          ? d - '0'
                      : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                      : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                    : -1;
        if (v < 0) refuse();
        code = code * (hex ? 16 : 10) + static_cast<unsigned>(v);
        ++digits;
      }
      if (digits > 0 && code > 0 && code < 128) decoded = static_cast<char>(code);
    }
    if (!decoded) refuse();
    storage += decoded;
    // Continues at the ";", which the loop's own increment then steps over.
    i = end;
  }
  return storage;
}

// Shorter Base64 values are decoded as they are read: a deferred one costs
// more to keep than a short text.
constexpr std::size_t kDeferredFrom = 512;

Value ValueFromPacketText(const FieldDef& def, std::string_view text, bool base64, const DeferBase64& defer) {
  // The text is checked now, so bad Base64 fails while the row is being read and not at the first
  // use of the value. Text columns listed as Base64 are decoded at once, whatever their length.
  if (defer && IsBinHex(def) && text.size() >= kDeferredFrom) {
    const std::optional<std::size_t> size = DecodedBase64Length(text);
    if (!size) throw DatasetError("invalid Base64");
    return defer(text, *size);
  }
  if (base64 || IsBinHex(def)) {
    std::string bytes = DecodeBase64(text);
    if (bytes.empty() && !text.empty()) throw DatasetError("invalid Base64");
    return Value(std::move(bytes));
  }
  switch (StorageOf(def.type)) {
    case StorageKind::Integer:
      if (auto n = ParseIntegerText(text)) {
        // A number that parses but does not fit the column gets its own message; text that is no
        // number falls through to the general one at the end.
        if (FitsIntegerColumn(def.type, *n)) return Value(*n);
        throw DatasetError("'" + std::string(text) + "' is outside the range of a " + PacketTypeOf(def).fieldtype +
                           " field");
      }
      break;
    case StorageKind::Boolean:
      if (auto b = ParseBooleanText(text)) return Value(*b);
      break;
    case StorageKind::Float:
      // Dates have their own text form; other floats must be finite, so an infinity or NaN is
      // refused.
      if (def.type == FieldType::Date || def.type == FieldType::DateTime) {
        if (auto d = ParseDateText(text)) return Value(*d);
      } else if (auto f = ParseFloatText(text); f && std::isfinite(*f)) {
        return Value(*f);
      }
      break;
    case StorageKind::Text: return Value(text);
  }
  throw DatasetError("'" + std::string(text) + "' is not a valid " + PacketTypeOf(def).fieldtype + " value");
}

// Compares what WriteRow writes with a row as a file holds it.
class WrittenRowCheck {
 public:
  // Keeps a view and a reference, so the row text and the marks must outlive the check.
  WrittenRowCheck(std::string_view row, const std::vector<char>& base64) : row_(row), base64_(base64) {}

  // While same_ holds, at_ is never past the end of row_, so substr cannot throw; after the first
  // difference the && skips it.
  void Write(std::string_view bytes) {
    same_ = same_ && row_.substr(at_, bytes.size()) == bytes;
    at_ += bytes.size();
  }
  void Base64(const Value& text, std::size_t column) {
    // The deferred form is asked for first, since its size is known without decoding the text.
    const DeferredText* deferred = text.AsDeferredPtr();
    const std::size_t length = Base64Length(deferred ? deferred->size() : text.AsTextPtr()->size());
    // Different texts can carry the same bytes: "QQ==" and "QR==" both hold the byte 'A', but the
    // encoder makes only the first. Only the canonical form may therefore pass as written by
    // WriteRow.
    same_ = same_ && base64_[column] && at_ + length <= row_.size() && IsCanonicalBase64(row_.substr(at_, length));
    at_ += length;
  }
  // Reaching the end matters too: a row with further bytes after the expected ones is not the
  // same.
  bool Same() const { return same_ && at_ == row_.size(); }

 private:
  std::string_view row_;
  const std::vector<char>& base64_;
  std::size_t at_ = 0;
  bool same_ = true;
};

}  // namespace

// Digits, "-" and "." may not come first, so "a-2" passes and "2nd" does not. Bytes from 0x80 up
// are accepted without checking the UTF-8 they belong to.
bool IsXmlName(std::string_view name) {
  if (name.empty()) return false;
  auto nameChar = [](unsigned char c, bool first) {
    return c >= 0x80 || c == '_' || c == ':' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
  };
  for (std::size_t i = 0; i < name.size(); ++i)
    if (!nameChar(static_cast<unsigned char>(name[i]), i == 0)) return false;
  return true;
}

bool PacketColumns::Add(const std::string& name, int column) {
  // The folded map decides: after "Name", adding "NAME" returns false and leaves both maps as they
  // were.
  if (!folded_.emplace(Folded(name), column).second) return false;
  exact_.emplace(name, column);
  return true;
}

int PacketColumns::Find(std::string_view name) const {
  // The exact spelling is tried first, which spares building a folded copy for each attribute; -1
  // means no such column.
  if (auto it = exact_.find(name); it != exact_.end()) return it->second;
  auto it = folded_.find(Folded(name));
  return it == folded_.end() ? -1 : it->second;
}

std::string ValueToPacketText(const FieldDef& def, const Value& value) {
  if (const std::string* text = value.AsTextPtr()) return IsBinHex(def) ? EncodeBase64(*text) : *text;
  if (const bool* b = value.AsBooleanPtr()) return *b ? "TRUE" : "FALSE";
  if (const double* f = value.AsFloatPtr()) {
    // A Date column writes the day alone, dropping any time in the value.
    if (def.type == FieldType::Date) return DateText(*f, false);
    if (def.type == FieldType::DateTime) return DateText(*f, true);
  }
  return ValueToText(value);
}

std::vector<Value> ValuesOfRow(const std::vector<FieldDef>& fields, const PacketColumns& columns,
                               const std::vector<PacketAttribute>& attributes, int rowNumber, bool escaped,
                               std::vector<char>* base64, const DeferBase64& defer) {
  const std::string row = "row " + std::to_string(rowNumber);
  std::string_view base64List;
  std::string listStorage;
  // If a field itself bears this name, the attribute is that field's value and no list is read.
  // The list needs a pass of its own because WriteRow puts it after the values it describes, and
  // its own storage because `storage` is reused for each attribute.
  if (columns.Find(kBase64Columns) < 0)
    for (const PacketAttribute& attribute : attributes)
      if (attribute.name == kBase64Columns)
        base64List = escaped ? Unescaped(attribute.value, listStorage) : attribute.value;
  // A field without an attribute keeps its default Value, matching WriteRow, which leaves nulls
  // out.
  std::vector<Value> values(fields.size());
  std::vector<char> seen(fields.size());
  if (base64) base64->assign(fields.size(), 0);
  std::string storage;
  for (const PacketAttribute& attribute : attributes) {
    const int column = columns.Find(attribute.name);
    if (column < 0) {
      if (!IsRowBookkeeping(attribute.name))
        throw DatasetError(row + ": the attribute '" + std::string(attribute.name) + "' names no field");
      // Skipped, yet held to a value's rules: a raw NUL or control byte here
      // must leave the file to the full parser as it would in a value.
      try {
        if (escaped) Unescaped(attribute.value, storage);
      } catch (const DatasetError& e) {
        throw DatasetError(row + ", attribute '" + std::string(attribute.name) + "': " + e.what());
      }
      continue;
    }
    const FieldDef& def = fields[column];
    // Counted by column, not by spelling, so "Name" and "NAME" in one row are the same field
    // twice.
    if (seen[column]++) throw DatasetError(row + ": field '" + def.name + "' given twice");
    try {
      const bool listed = Listed(base64List, def.name);
      // Base64 needs no unescaping: a reference in it fails the decoding, and
      // the full parser then reads the file.
      const bool encoded = listed || IsBinHex(def);
      const std::string_view text = escaped && !encoded ? Unescaped(attribute.value, storage) : attribute.value;
      values[column] = ValueFromPacketText(def, text, listed, defer);
      // IsWrittenRow needs these marks to know which texts were Base64 in the file.
      if (base64) (*base64)[column] = encoded;
    } catch (const DatasetError& e) {
      throw DatasetError(row + ", field '" + def.name + "': " + e.what());
    }
  }
  return values;
}

// Equal values are not enough: "&#38;" reads as an ampersand, but WriteRow writes "&amp;", so such
// a row gives false. `base64` must have an entry for each field.
bool IsWrittenRow(std::string_view row, const std::vector<FieldDef>& fields, const std::vector<Value>& values,
                  const std::vector<char>& base64) {
  WrittenRowCheck check(row, base64);
  WriteRow(check, fields, values);
  return check.Same();
}

}  // namespace vlm
