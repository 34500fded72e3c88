// The per-column parts of a div box's parameter text ("<c_N>" ... "<end>",
// with the column's keys named "sN_key") kept in step with its columns: a
// deleted column's part goes and later parts take their new numbers; an
// inserted column gets the settings of the column left of it.
#pragma once
#include <string>

namespace vlm {

// The part of column n, markers included; empty when there is none.
std::string DivColumnPart(const std::string& tag, int n);
// The part with every "s<from>_" and then its first "c_<from>" numbered `to`.
std::string RenumberDivColumnPart(const std::string& part, int from, int to);
// After columns first .. first + count - 1 (from 1) of a box of columnCount
// columns were deleted.
std::string DeleteDivColumnParts(const std::string& tag, int first, int count, int columnCount);
// After a column was inserted as column `inserted` (from 1) into a box that
// now has columnCount columns.
std::string InsertDivColumnPart(const std::string& tag, int inserted, int columnCount);

}  // namespace vlm
