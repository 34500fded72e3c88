// Named blocks of free text inside one file: a header "[Name]", the block's
// text and the closing "[END]". The header is found anywhere in the text (its
// first occurrence) and the block ends at the first "[END]" after it; a block
// without "[END]" runs to the end of the text. Text outside blocks is left alone.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The marker that closes a block.
inline constexpr std::string_view kSectionEnd = "[END]";
// The header "[Name]" that opens the block Name.
inline std::string SectionHeader(std::string_view name) { return "[" + std::string(name) + "]"; }

// The block Name of a text, the header matched without regard to ASCII case
// (GetTextSection) or exactly (GetTextSectionCS); empty when absent. doTrim
// trims the result.
std::string GetTextSection(std::string_view text, std::string_view name, bool doTrim);
std::string GetTextSectionCS(std::string_view text, std::string_view name, bool doTrim);

// The same on a file; a missing file gives "".
std::string ReadFileSection(const std::string& fileName, std::string_view name, bool doTrim);
std::string ReadFileSectionCS(const std::string& fileName, std::string_view name, bool doTrim);
// The first block whose header ends with suffix (e.g. "-SUBMENU-TAG-TEXT"), ignoring case.
std::string ReadFileSectionBySuffix(const std::string& fileName, std::string_view suffix, bool doTrim);

// The text with the block Name's content replaced (the header found ignoring
// case; unchanged when that block has no "[END]"), or, when "[Name]" does not
// occur exactly, with CRLF "[Name]" content "[END]" appended. Writers pass the
// content framed by CRLF, as the readers return it.
std::string SetTextSection(std::string_view text, std::string_view name, std::string_view content);
// The text without the block Name (header found ignoring case; a block
// without "[END]" runs to the end) and the line break in front of it, which
// the appending writers put there. Unchanged when the block is absent.
std::string RemoveTextSection(std::string_view text, std::string_view name);
// SetTextSection on a file (a new file when missing); the folder must exist.
// Throws FileError.
void WriteFileSection(const std::string& fileName, std::string_view name, std::string_view content);

}  // namespace vlm
