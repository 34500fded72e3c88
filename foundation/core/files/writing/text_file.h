// Whole 8-bit text files as the line list reads and writes them: lines split
// at CR, LF or CRLF, and every line, the last one included, ended by CRLF.
// Bytes are taken as they are (UTF-8 or a code page, as the caller decided).
#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/files/identity/file_identity.h"

namespace vlm {

// The text with every line ended by CRLF ("a\nb" → "a\r\nb\r\n"); empty stays empty.
std::string WithCrLfLines(std::string_view text);
// The lines of a text (split at CR, LF or CRLF; a final break adds no empty line).
std::vector<std::string> SplitTextLines(std::string_view text);
// The lines joined, each followed by CRLF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// Empty when the file does not exist; throws FileError when it exists but
// cannot be read.
std::string LoadTextFile(const std::string& fileName);
// As LoadTextFile, but a read error gives "" with failed = true (a missing
// file gives "" with failed = false).
std::string TryLoadTextFile(const std::string& fileName, bool& failed);
// The text of the file whose name matches fileName but for letter case (the
// exact name wins); "" when there is none or it cannot be read.
std::string LoadTextFileNoCase(const std::string& fileName);

// Creates the file's folder when missing and replaces the file with the text
// (CRLF after every line). Throws FileError. With Written, the identity the
// written file took is set there.
void SaveTextFile(const std::string& fileName, std::string_view text, FileIdentity* written = nullptr);

// Writes only when the text differs from the file's (both trimmed; with
// ignoreDate the page's date meta tags are left out of the comparison), so an
// unchanged file keeps its time. True when the file was written. A failed
// write shows why through the message sink, leaves the old file intact and
// returns false, so callers can retry.
bool SaveTextFileIfChanged(const std::string& fileName, std::string_view text, bool ignoreDate);

// Replaces the file with the bytes unless it holds exactly these already, so
// an unchanged generated file (a picture) keeps its time. The folder must
// exist. True when the file was written; throws FileError, the old file then
// intact.
bool SaveBinaryFileIfChanged(const std::string& fileName, std::string_view bytes);

// The file's bytes, for comparing two files. Throws FileError when it cannot be read.
std::string LoadBinaryFile(const std::string& fileName);

void WriteStringToStream(std::ostream& stream, std::string_view s);

// True when the file's text contains subStr, ignoring ASCII case.
bool FileContainsText(const std::string& subStr, const std::string& fileName);

// Count lines picked at random from a text file (the last line only when it is
// the only one); each framed by CRLF when onOwnLines, else joined as they are.
// An empty file gives ""; a missing one throws FileError.
std::string GetRandomLines(const std::string& fileName, int count, bool onOwnLines = true);
// Makes the picks repeatable (the generator is otherwise seeded once per run).
void SeedRandomLines(unsigned seed);

}  // namespace vlm
