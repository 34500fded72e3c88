// The program folder: where data/, temp/, downloads/, webtemplates/, backup/,
// install/ and presets/ live. Always ends with "/".
//
// It is the folder of the running executable, unless VELLOMAR_HOME names
// another. When that folder cannot be written, the program works in
// $XDG_DATA_HOME/vellomar/ (default ~/.local/share/vellomar/), which is seeded
// once from the read-only install.
#pragma once
#include <string>

namespace vlm {

const std::string& ProgramFolder();

// The folder of the running executable, ending with "/".
std::string ExecutableFolder();

// The path of a program shipped beside the main program (the update
// downloader, the unpacker): in the program folder when it is there, else
// beside the running executable, as with a read-only install whose program
// folder is the per-user one.
std::string CompanionProgram(const std::string& name);

// For tests: forgets the folder chosen, so the next ProgramFolder() decides
// again (the writability check is SetFolderWritableTest of folder_writable.h).
void ResetProgramFolder();

}  // namespace vlm
