// The text of the special pages' settings store (sp2.ini), and of the
// settings a page package brings: a block per page id, "<ID:n>" + KEY=value
// lines + "</ID:n>". Markers are found without regard to case, and the ">"
// belongs to them, so "<ID:1>" never matches "<ID:10>".
//
// A block's content is stored encoded, so that no value can hold a marker:
// "<" before "ID:" or "/ID:" is written "&lt;", and an "&" that would read
// back as such an escape is written "&amp;". Text without those escapes (every
// file written before) decodes to itself.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vlm {

// Where a page's block lies in a store text.
struct SettingsBlockPlace {
  bool found = false;
  bool closed = false;           // ended by its own closing marker
  std::size_t start = 0;         // the opening marker
  std::size_t contentStart = 0;  // right after it
  std::size_t contentEnd = 0;    // the closing marker, or the end of an unclosed block's last line
  std::size_t end = 0;           // past the part a write replaces
};

// The next opening marker of any page at or after `from`; npos when none.
std::size_t NextSettingsBlockMarker(const std::string& text, std::size_t from);
// The block whose opening marker stands at `start`. One that lost its
// closing marker ends where the next page's block begins (or the file ends),
// so it never takes in another page's lines; its content ends with its last
// line, and the blank lines before the next block stay between the two.
SettingsBlockPlace SettingsBlockAt(const std::string& text, std::size_t start);
// The page's first block; not found when the text has none.
SettingsBlockPlace FindSettingsBlock(const std::string& text, int pageId);
// The text with every block that lost its closing marker closed where it
// ends, the marker on a line of its own; unchanged when none did.
std::string WithSettingsBlocksClosed(const std::string& text);
// True when every block ends with its own closing marker and no page's
// block opens twice: a text a backup copy may be made of.
bool SettingsBlocksWhole(const std::string& text);

// A block's content as stored, and back.
std::string EncodeSettingsContent(std::string_view content);
std::string DecodeSettingsContent(std::string_view stored);
// The stored page's settings as a block with its markers.
std::string SettingsBlock(int pageId, const std::string& content);

// The settings a page package's settings file stands for, decoded: the
// content of its first block when it holds blocks (under whatever page id
// it was exported), else the whole text. Markers outside that block are left
// behind, so a package can never write into another page's block.
std::string PackageSettingsContent(const std::string& packageText);

}  // namespace vlm
