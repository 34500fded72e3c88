// Applies a program update's one-time changes to a project: new page-table
// columns, application settings and project settings, listed in "update.ini"
// of the program folder and recorded per project in "updates.ini".
#pragma once
#include <string>

namespace vlm {

// When the program folder's "update.ini" names an update that the project
// (folder ending in "/") has not recorded, applies it; true when it did.
bool CheckProjectUpdate(const std::string& projectFolder, const std::string& projectName);

void ApplyProjectUpdate(const std::string& projectName, const std::string& projectFolder, const std::string& updateId,
                        const std::string& updateIni);

// Drops the program's current update from the project's "updates.ini", so
// it is applied again when the project next opens (a page table that lost a
// column the update adds). False when there was no such line.
bool ForgetProjectUpdate(const std::string& projectFolder);

// Adds each column of the block (lines "name|type|size|…|") to tableFile;
// true when every listed column exists afterwards. Errors are reported.
bool AddPageTableFields(const std::string& updateIni, const std::string& section, const std::string& tableFile);

// Writes each "key=value" line of the block into settingsFile as key +
// separator + value, replacing the key's line or appending one.
void ApplyUpdateSettings(const std::string& updateIni, const std::string& section, const std::string& settingsFile,
                         const std::string& separator);

}  // namespace vlm
