// Entry for fuzzing the page document reader and for the seeded-mutant test
// of the default run: any bytes through LoadVdoc, and what must hold.
#pragma once
#include <string>
#include <string_view>

namespace vlm::richdoc {

// "" when every check held, else what failed first. A document that loads
// saves, and its saved form loads again and saves to the same bytes.
std::string ExerciseVdocLoad(std::string_view bytes);

}  // namespace vlm::richdoc
