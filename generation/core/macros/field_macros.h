// Record field macros: "%" + column + "%" filled from the current record,
// with the date forms "%FORMATDATE(%col%,format)%", "%AGE(%col%)%" and
// "%DAYS(%col%)%". The editor may have URL-encoded a macro inside an
// attribute ("%25W_X%25", "%28%W_X%%29"); both forms are decoded first.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// Every column of the dataset's current record, in column order, when the
// text holds "%W_" in any case.
std::string ExpandFieldMacros(Dataset& dataset, const std::string& html);

// The macros of one column; the text is unchanged when the dataset lacks it.
std::string ExpandFieldMacro(const std::string& html, const std::string& columnName, Dataset& dataset);

}  // namespace vlm
