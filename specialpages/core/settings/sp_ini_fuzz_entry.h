// Entry for fuzzing the page settings store and for the seeded-mutant test
// of the default run: any bytes as sp2.ini, read and written as the program
// does, and what must hold.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Writes the bytes as `scratchFolder` + "project/sp2.ini" beside a whole
// backup copy, reads the block of every page the file names, then puts one
// (a value that looks like block markers), merges into another and deletes
// a third. Each page's block holds no other page's block; a write changes only its own page's settings and
// writes no block twice; the backup copy is the old one or the new file.
// "" when every check held, else what failed first.
std::string ExerciseSpIni(std::string_view bytes, const std::string& scratchFolder);

}  // namespace vlm
