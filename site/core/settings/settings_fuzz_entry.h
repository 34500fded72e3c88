// Entry for fuzzing the loading of web.ini and vlm.ini and for the
// seeded-mutant test of the default run: any bytes as a settings file, and
// what must hold. Messages the load gives are swallowed.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Writes the bytes as `scratchFolder` + "project/web.ini" and as
// `scratchFolder` + "vlm.ini", loads each, saves it and loads the saved file
// again. "" when nothing threw, else what failed first.
std::string ExerciseSettingsFiles(std::string_view bytes, const std::string& scratchFolder);

}  // namespace vlm
