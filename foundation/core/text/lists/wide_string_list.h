// A list of wide (UTF-16) strings, each with an object pointer the list does
// not own; comparisons ignore case by simple Unicode case folding. Loads and
// saves text files with a byte-order mark (UTF-16) or without one (UTF-8, or
// Windows-1252 for older files that are not valid UTF-8).
#pragma once
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// A bad index; the message is always "List Index error".
class StringListError : public std::out_of_range {
 public:
  StringListError() : std::out_of_range("List Index error") {}
};

// Below, equal to or above zero, ignoring case.
int CompareWideTextNoCase(std::u16string_view a, std::u16string_view b);

class TWideStringList {
 public:
  using Object = void*;

  int Count() const { return static_cast<int>(items_.size()); }

  const std::u16string& Get(int index) const;
  const std::u16string& operator[](int index) const { return Get(index); }
  void Put(int index, std::u16string text);  // keeps the entry's object
  Object GetObject(int index) const;
  void PutObject(int index, Object object);

  int Add(std::u16string text);
  int AddObject(std::u16string text, Object object);
  void AddStrings(const std::vector<std::string>& list);  // 8-bit texts in the system code page
  void AddStrings(const TWideStringList& list);           // with their objects
  void Insert(int index, std::u16string text);            // 0 <= index <= Count()
  void Delete(int index);
  void Clear();
  void Exchange(int index1, int index2);
  void Move(int from, int to);

  // First index whose string equals text ignoring case; -1 when none.
  int IndexOf(std::u16string_view text) const;
  void Sort();
  // Same count and identical strings (case counts).
  bool Equals(const TWideStringList& other) const;

  // Every string followed by CRLF.
  std::u16string Text() const;
  // Replaces the list by the lines of text: a line ends at NUL, LF, VT, FF,
  // CR, U+2028 or U+2029; CR, LF and a following U+2028/U+2029 make one
  // break; a final break adds no line.
  void SetText(std::u16string_view text);

  void BeginUpdate();
  void EndUpdate();

  // Loading: FF FE or FE FF mark the text as UTF-16 (and set saveUnicode);
  // without a mark it is 8-bit text. A file that cannot be read throws FileError.
  void LoadFromFile(const std::string& fileName);
  void LoadFromBytes(std::string_view bytes);
  // Saving: with saveUnicode FF FE and UTF-16 little-endian, else UTF-8. When
  // the text would become 8-bit and holds characters above U+00FF,
  // onConfirmConversion may refuse: then nothing is written and saved stays false.
  void SaveToFile(const std::string& fileName);
  void SaveToStream(std::ostream& stream);

  std::function<void()> onChange, onChanging;
  std::function<void(bool& allowed)> onConfirmConversion;
  bool saveUnicode = false;
  bool saved = false;

 private:
  struct Entry {
    std::u16string text;
    Object object = nullptr;
  };
  void CheckIndex(int index, int limit) const;
  void Changing();
  void Changed();
  // The bytes to save, or false when the conversion was refused.
  bool EncodeForSave(std::string& bytes);

  std::vector<Entry> items_;
  int updateCount_ = 0;
};

}  // namespace vlm
