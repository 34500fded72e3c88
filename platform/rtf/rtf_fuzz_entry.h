// Entry for fuzzing the notes reader and for the seeded-mutant test of the
// default run: any bytes as a notes file, and what must hold.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "" when every check held, else what failed first. A note that reads is
// written, and its saved form reads back as the same note and saves to the
// same bytes: nothing the reader gives (broken UTF-8, control characters)
// is changed by a save.
std::string ExerciseRtf(std::string_view bytes);

}  // namespace vlm
