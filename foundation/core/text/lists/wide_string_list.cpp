/*
 * Keeps an ordered list of UTF-16 strings, each with an attached object, and turns it to and from
 * text, bytes and files. Edits check their indexes first, then call Changing, alter the items and
 * call Changed; BeginUpdate and EndUpdate gather many edits into one pair of events. Loading
 * decodes the bytes, splits them into lines and notes whether a mark was present, which later
 * picks the encoding for saving. Searching and sorting compare case-folded code points, while
 * Equals compares the texts exactly.
 */
#include "foundation/core/text/lists/wide_string_list.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

locale_t FoldingLocale() {
  // Made once at first use and kept for the life of the process; if it is null, NextFolded folds
  // just A-Z.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

// The next code point of a UTF-16 text, folded to lower case.
char32_t NextFolded(std::u16string_view text, size_t& i) {
  // Moves i by one unit, or by two for a surrogate pair: D83D DE00 becomes 0x10000 + 0xF400 +
  // 0x200 = 0x1F600. An unpaired surrogate is taken alone.
  char32_t c = text[i++];
  if (c >= 0xD800 && c < 0xDC00 && i < text.size() && text[i] >= 0xDC00 && text[i] < 0xE000)
    c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  if (const locale_t locale = FoldingLocale()) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
  return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

bool IsLineBreak(char16_t c) { return c == 0 || (c >= 10 && c <= 13) || c == 0x2028 || c == 0x2029; }

}  // namespace

int CompareWideTextNoCase(std::u16string_view a, std::u16string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = NextFolded(a, i), y = NextFolded(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  // The shared part is equal here, so the longer text comes last: "ab" sorts before "ABC".
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

void TWideStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) throw StringListError();
}

void TWideStringList::Changing() {
  if (updateCount_ == 0 && onChanging) onChanging();
}

void TWideStringList::Changed() {
  if (updateCount_ == 0 && onChange) onChange();
}

const std::u16string& TWideStringList::Get(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<size_t>(index)].text;
}

void TWideStringList::Put(int index, std::u16string text) {
  CheckIndex(index, Count());
  Changing();
  items_[static_cast<size_t>(index)].text = std::move(text);
  Changed();
}

TWideStringList::Object TWideStringList::GetObject(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<size_t>(index)].object;
}

void TWideStringList::PutObject(int index, Object object) {
  CheckIndex(index, Count());
  Changing();
  items_[static_cast<size_t>(index)].object = object;
  Changed();
}

int TWideStringList::Add(std::u16string text) {
  Insert(Count(), std::move(text));
  return Count() - 1;
}

int TWideStringList::AddObject(std::u16string text, Object object) {
  const int index = Add(std::move(text));
  // Outside an update this raises a second pair of events after the one from Add.
  PutObject(index, object);
  return index;
}

void TWideStringList::AddStrings(const std::vector<std::string>& list) {
  BeginUpdate();
  for (const std::string& text : list) Add(codepage::ToUtf16(text, codepage::kSystemAnsi));
  EndUpdate();
}

void TWideStringList::AddStrings(const TWideStringList& list) {
  BeginUpdate();
  const std::vector<Entry> copy = list.items_;  // the list may be this one
  for (const Entry& entry : copy) AddObject(entry.text, entry.object);
  EndUpdate();
}

void TWideStringList::Insert(int index, std::u16string text) {
  // The limit is one higher than in the other edits because index Count() appends.
  CheckIndex(index, Count() + 1);
  Changing();
  items_.insert(items_.begin() + index, Entry{std::move(text), nullptr});
  Changed();
}

void TWideStringList::Delete(int index) {
  CheckIndex(index, Count());
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TWideStringList::Clear() {
  if (items_.empty()) return;
  Changing();
  items_.clear();
  items_.shrink_to_fit();
  Changed();
}

void TWideStringList::Exchange(int index1, int index2) {
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  Changing();
  std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
  Changed();
}

void TWideStringList::Move(int from, int to) {
  if (from == to) return;
  // Both places are checked before anything changes, so a bad target loses
  // no item and leaves no update open.
  CheckIndex(from, Count());
  CheckIndex(to, Count());
  Changing();
  Entry entry = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  // The target counts after the removal: in a, b, c, d, moving 0 to 2 gives b, c, a, d.
  items_.insert(items_.begin() + to, std::move(entry));
  Changed();
}

int TWideStringList::IndexOf(std::u16string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (CompareWideTextNoCase(items_[static_cast<size_t>(i)].text, text) == 0) return i;
  return -1;
}

void TWideStringList::Sort() {
  if (items_.size() < 2) return;
  Changing();
  // Whole entries move, so objects stay with their texts; the order of texts that compare equal is
  // not fixed.
  std::sort(items_.begin(), items_.end(),
            [](const Entry& a, const Entry& b) { return CompareWideTextNoCase(a.text, b.text) < 0; });
  Changed();
}

bool TWideStringList::Equals(const TWideStringList& other) const {
  if (Count() != other.Count()) return false;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].text != other.items_[i].text) return false;
  return true;
}

std::u16string TWideStringList::Text() const {
  std::u16string text;
  for (const Entry& entry : items_) {
    text += entry.text;
    text += u"\r\n";
  }
  return text;
}

void TWideStringList::SetText(std::u16string_view text) {
  BeginUpdate();
  // The old items go before text is read, so text must not point into this list.
  Clear();
  size_t start = 0;
  // A break at the very end adds no empty item: "a\r\n" gives one item, "a\r\n\r\n" gives "a" and
  // "".
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    Add(std::u16string(text.substr(start, end - start)));
    // One break is CR, LF and a line or paragraph separator in that order,
    // each optional, or any other break character alone.
    const size_t breakStart = end;
    if (end < text.size() && text[end] == u'\r') ++end;
    if (end < text.size() && text[end] == u'\n') ++end;
    if (end < text.size() && (text[end] == 0x2028 || text[end] == 0x2029)) ++end;
    // No move past breakStart means either another break character, skipped as one, or the end of
    // the text, where end + 1 ends the loop too.
    start = end == breakStart ? end + 1 : end;
  }
  EndUpdate();
}

void TWideStringList::BeginUpdate() {
  // Called before the count rises, since Changing stays silent while an update is open; EndUpdate
  // lowers the count first for the same reason.
  if (updateCount_ == 0) Changing();
  ++updateCount_;
}

void TWideStringList::EndUpdate() {
  if (updateCount_ == 0) return;
  if (--updateCount_ == 0) Changed();
}

void TWideStringList::LoadFromBytes(std::string_view bytes) {
  BeginUpdate();
  const DecodedText decoded = DecodeTextBytes(bytes, false);
  saveUnicode = decoded.mark != TextMark::kNone;
  SetText(decoded.text);
  EndUpdate();
}

void TWideStringList::LoadFromFile(const std::string& fileName) { LoadFromBytes(LoadBinaryFile(fileName)); }

bool TWideStringList::EncodeForSave(std::string& bytes) {
  const std::u16string text = Text();
  // Cleared up front, so a save turns it true again only after its write has returned without an
  // exception.
  saved = false;
  bool allowed = true;
  // Asked just when no mark will be written and a character lies above 0xFF; without a handler,
  // allowed stays true and the save goes on.
  if (!saveUnicode && onConfirmConversion && std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; }))
    onConfirmConversion(allowed);
  if (!allowed) return false;
  bytes = saveUnicode ? EncodeUtf16LEWithMark(text) : codepage::Utf16ToUtf8(text);
  return true;
}

void TWideStringList::SaveToStream(std::ostream& stream) {
  std::string bytes;
  if (!EncodeForSave(bytes)) return;
  WriteStringToStream(stream, bytes);
  saved = true;
}

void TWideStringList::SaveToFile(const std::string& fileName) {
  std::string bytes;
  // A refusal returns here, before the file is touched.
  if (!EncodeForSave(bytes)) return;
  WriteFileAtomic(fileName, bytes);
  saved = true;
}

}  // namespace vlm
