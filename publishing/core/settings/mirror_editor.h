// The settings dialog's mirror editor on its copy of "mirrors.ini": adding a
// mirror from a typed name and removing one. The edits reach the file when
// the dialog closes with OK.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// A typed name in the mirror name form: lower case, every character other
// than "%", digits, letters and "_" turned into "_".
std::string MirrorNameFromAnswer(std::string_view answer);

// Adds the mirror named after answer as the last line of the "[MIRRORS]" block
// and appends its empty block (passive mode on). Gives the new name, or "" when
// nothing was added: an empty answer, or a name already in the list (then
// "mirror name already used!" is shown).
std::string AddMirror(std::string& mirrorsText, std::string_view answer);

// Removes the mirror's block and its line of the "[MIRRORS]" block; other
// names and blocks stay, even where they contain this name.
void RemoveMirror(std::string& mirrorsText, std::string_view name);

}  // namespace vlm
