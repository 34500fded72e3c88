// Word statistics of the current page (a double-click on the keywords box):
// every word of more than three characters counted, case kept.
#pragma once
#include <string>

namespace vlm {

// Lines "NNN|word" (the count as three digits), sorted as text, CR LF after each.
std::string WordStatistics(const std::string& plainText);

// Writes the page's plain text, in lines of at most 80 characters cut at
// blanks, to the project's temp/page.txt and the
// statistics to temp/page_parser.txt. Throws FileError when they cannot be written.
void WritePageWordStatistics(const std::string& projectFolder, const std::string& plainText);

}  // namespace vlm
