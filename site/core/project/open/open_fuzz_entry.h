// Entry for fuzzing project open and for the seeded-mutant test of the
// default run: any bytes as the page table of a project whose backups hold a
// good table, opened and closed as the program does, and what must hold.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Makes `scratchFolder` + "site/" a fresh copy of `sampleProject` (a folder
// with a good Web.xml and web.ini), puts that good table into the project's
// backup folder below ProgramFolder(), writes `tableBytes` as the project's
// Web.xml, opens and closes the project. When the open refused the table
// (a "corrupted_" copy exists), the text of every page of the good table
// must still be in some table file of the project or its backup folder.
// "" when every check held, else what failed first. Messages are swallowed.
std::string ExerciseProjectOpen(std::string_view tableBytes, const std::string& scratchFolder,
                                const std::string& sampleProject);

}  // namespace vlm
