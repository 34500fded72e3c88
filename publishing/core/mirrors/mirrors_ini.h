// "mirrors.ini" of the project folder: a "[MIRRORS]" block naming the mirror
// accounts in upload order, then one "[name]" block of KEY=value lines per
// mirror (FTPHOST, FTPHOSTSUBDIR, FTPPASSIVE, FTPUSERID, FTPUSERPWD,
// FTPINCLUDE, SITEURL, FTPSSL, FTPPBSZ). Mirror names become file-name
// prefixes of the mirror's history and server list, so only names of the
// settings dialog's form are used.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

inline constexpr const char* kMirrorsFile = "mirrors.ini";
// The text a missing file counts as.
inline constexpr const char* kEmptyMirrors = "[MIRRORS]\r\n[END]";

// Lower-case letters, digits, "%" and "_", not empty.
bool IsValidMirrorName(std::string_view name);

// When the project's "mirrors.ini" exists: text := its text, and names the
// mirror names of its "[MIRRORS]" block; a name outside the dialog's form is
// skipped and reported. A missing file leaves text as it was and gives no names.
std::vector<std::string> ReadMirrorList(const std::string& projectFolder, std::string& text);

// The mirror names of a mirrors text's "[MIRRORS]" block, in upload order; a
// name outside the dialog's form is skipped and reported.
std::vector<std::string> MirrorNames(std::string_view text);

// A mirror's block content ("\r\nKEY=value\r\n…"), "" when absent, and one
// value of it ("" when missing; the rest of the line after "KEY=").
std::string MirrorBlock(std::string_view text, std::string_view name);
std::string MirrorValue(std::string_view block, std::string_view key);

// A typed password in the form mirrors.ini and web.ini keep: protected, or
// where no key can be made the older shifted form, never as entered.
std::string ProtectedPassword(const std::string& password);

// The text with the line KEY=value of the mirror's own block set (the key
// matched without regard to case), added as the block's last line when the
// block has none: every edit of a mirror field.
std::string SetMirrorValue(std::string_view text, std::string_view name, std::string_view key, std::string_view value);

// The text with the mirror's FTPINCLUDE line set ("TRUE"/"FALSE"): the mirror
// check list's edit.
std::string SetMirrorInclude(std::string_view text, std::string_view name, bool include);

}  // namespace vlm
