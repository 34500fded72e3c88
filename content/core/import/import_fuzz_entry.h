// One entry for fuzzing and for the smoke test of the default run: feeds any
// bytes through the importer's readers and checks what must hold for every
// input. The importer adds its own runs here.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "" when every check held, else what failed first.
std::string ExerciseHtmlImport(std::string_view bytes);

}  // namespace vlm
