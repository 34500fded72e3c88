// Importing a delimited text file (CSV or TXT) into a data table: the
// wizard's steps as plain functions (the delimiter guess, the escaping of
// quoted text, the field names, the output rows of "import.txt") and the
// table the page gets from that file.
//
// "import.txt" holds one row a line, each value followed by "|". A "%" of a
// value, and inside quoted source text the field delimiter and line breaks,
// are written as "%" and two hex digits, so that no value splits its row;
// the table decodes them again, line breaks becoming breaks in the cell.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/api/position.h"

namespace vlm {

namespace editor {
class IEditor;
}

struct ImportDelimiters {
  char16_t text = 0;  // 0: no text delimiter
  char16_t field = u'|';
};

// The field delimiters offered, in the order the guess tries them; blank last.
inline constexpr char16_t kImportFieldDelimiters[] = {u';',  u',', u'|', u'#', u'@',  u'/',
                                                      u'\\', u'*', u'-', u'.', u'\t', u' '};

// The source as text: by its byte-order mark, else as 8-bit text in the charset (-1 UTF-8).
std::u16string ReadImportSource(const std::string& bytes, int charset);
// The first lines of a text (at most Count).
std::vector<std::u16string> FirstImportLines(std::u16string_view text, size_t count);

// From the first two lines: a double or single quote in line 1 is the text
// delimiter; the field delimiter is the first offered one (not blank) that
// occurs more than once in line 1 and as often outside quotes in line 2.
ImportDelimiters GuessImportDelimiters(std::u16string_view line1, std::u16string_view line2);

// Every "%" as "%25"; inside quoted text the field delimiter, CR and LF as
// "%" and their hex code, and a backslash-escaped quote as "%22" or "%27".
std::u16string EscapeImportText(std::u16string_view text, ImportDelimiters d);

// The names of the fields of line 1: its values when it holds names, else
// "Field1" … "FieldN". Empty when the line gives none.
std::vector<std::u16string> ImportFieldNames(std::u16string_view line1, ImportDelimiters d, bool firstRowNames);

struct ImportChoice {
  ImportDelimiters delimiters;
  std::vector<std::u16string> names;   // every field of the source
  std::vector<std::u16string> output;  // the checked fields in output order
  std::u16string sortField;            // empty: the source's order
  bool firstRowNames = true;
  bool includeNames = false;
};

// The rows of "import.txt" for the escaped source lines; Stop ends early.
std::vector<std::string> BuildImportRows(const std::vector<std::u16string>& lines, const ImportChoice& choice,
                                         const std::function<bool()>& stop = {});

// A data table of the rows of "import.txt" at the caret (one undo step):
// as many columns as the first row has values, every cell 100 pixels wide.
std::optional<editor::Position> InsertImportedTable(editor::IEditor& editor, const std::string& importText);

}  // namespace vlm
