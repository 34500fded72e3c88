// Field lists: values joined by one separator character, as a rule written
// with a trailing separator ("a|b|c|"). Field numbers start at 1. There is no
// escaping: a value must not contain the separator.
//
// The separator is one character per thread, "|" unless a caller changes it
// around its own calls (ScopedFieldSeparator), so threads that build pages
// together split their lists without changing each other's separator.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

constexpr char kDefaultFieldSeparator = '|';

char FieldSeparator();
void SetFieldSeparator(char separator);

// Sets the separator for the lifetime of a scope, then puts back "|" (not the
// value it found, as every caller expects "|" between its calls).
class ScopedFieldSeparator {
 public:
  explicit ScopedFieldSeparator(char separator) { SetFieldSeparator(separator); }
  ~ScopedFieldSeparator() { SetFieldSeparator(kDefaultFieldSeparator); }
  ScopedFieldSeparator(const ScopedFieldSeparator&) = delete;
  ScopedFieldSeparator& operator=(const ScopedFieldSeparator&) = delete;
};

// Field N; N of 1 or less gives field 1, a number past the last field "".
std::string GetField(std::string_view s, int n);
// GetField with the separator given, for lists a routine builds for itself
// (a CSS value with its blanks turned into "|") whatever FieldSeparator holds.
std::string GetFieldBy(std::string_view s, int n, char separator);
std::u16string GetFieldW(std::u16string_view s, int n);

// Field N of a line whose fields may be quoted ("a,\"b,c\",d"): quote
// characters toggle quoting and are dropped. Quote 0 means no quoting, and
// then the line is split at FieldSeparator. N out of range gives "".
std::u16string GetQuotedFieldW(char16_t separator, char16_t quote, std::u16string_view s, int n);

int CountSeparators(std::string_view s);
int CountChar(char c, std::string_view s);

// Number of the first field equal to Value, comparing the upper-cased list
// and Value after trimming both ends of each as a whole; 0 when none.
int FindField(std::string_view list, std::string_view value);

// The list with field N replaced by Value; N of 1 or less replaces field 1,
// a number past the end pads with empty fields ("a|b|", 5, "x" → "a|b|||x").
std::string SetField(std::string_view s, int n, std::string_view value);

// The list without field N; N is capped at the last field, N of 1 or less
// removes field 1 ("a|b|", 5 → "a|b").
std::string DeleteField(std::string_view s, int n);

// Clears List and adds every non-empty field of S split at Separator. Leaves
// FieldSeparator at "|".
void SplitToList(char separator, std::string_view s, std::vector<std::string>& list);

// The non-empty fields of S sorted without regard to letter case, each
// followed by Separator.
std::string SortFields(char separator, std::string_view s);

}  // namespace vlm
