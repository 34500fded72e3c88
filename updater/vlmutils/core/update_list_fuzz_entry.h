// Entry for fuzzing the update chain's list readers and for the
// seeded-mutant test of the default run: any bytes as the update list the
// member service sends and as the installed list, and what must hold.
#pragma once
#include <string>
#include <string_view>

namespace vlm::update {

// "" when every check held, else what failed first. A list that reads keeps
// no block marker among its package lines; every package line of either
// list gives a name without "|", line breaks or outer blanks and a check
// value in lower case.
std::string ExerciseUpdateList(std::string_view bytes);

}  // namespace vlm::update
