// The site's poll script: the HTML polls of the last build (POLL_USEDIDS)
// as a PHP array from the project's polls.ini, and their CSS.
#pragma once
#include <string>

namespace vlm {

class TWebIni;
struct AdminFolders;

// The PHP array of the polls (the text that "%INI%" becomes), and the poll
// CSS with each poll's own rules appended.
std::string PollArray(const TWebIni& settings, const std::string& pollsIni, std::string& css);
void WritePollScript(const TWebIni& settings, const AdminFolders& folders);

}  // namespace vlm
