// The functions script the site's PHP pages share (vlm_data/functions.php):
// the shared template with the project's settings, languages and labels, the
// editor configuration, mail and database access and template markup put in.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class Dataset;
class TWebIni;
struct AdminFolders;

struct FunctionsScriptInput {
  std::vector<std::string> textStyleNames;  // the site's text styles, in sheet order
  Dataset* pages = nullptr;                 // the page table, for the home-page links
};

// The filled template text. Changes USEEDITOR, EDITOR_SIZE and
// CA_GRAPH_COLORS as the script needs them.
std::string FillFunctionsScript(TWebIni& settings, const AdminFolders& folders, const FunctionsScriptInput& input);
// Fills and writes the script (with MySQL also the MySQL functions script).
void WriteFunctionsScript(TWebIni& settings, const AdminFolders& folders, const FunctionsScriptInput& input);

// The editor start-up texts (%XEDITOR_JS%, %XEDITOR%) put into Text.
std::string FillEditorTexts(const TWebIni& settings, const AdminFolders& folders, const std::string& text);
// XHTML editing mode, USEEDITOR set, TinyMCE 4 installed when its package changed.
std::string AdjustEditorScript(TWebIni& settings, const AdminFolders& folders, const std::string& text);
// The SMTP placeholders filled from the mail settings.
std::string ApplySmtpSettings(const TWebIni& settings, const std::string& text);
// The template's framed-topic and sub-menu markup (%FRAMED_TABLE%,
// %FRAMED_TABLE_DROP%, %SMENU%, %SSMENU%).
std::string FillTemplateMarkup(const TWebIni& settings, const AdminFolders& folders, const std::string& text);
// The ranking script of RANKING_PRESET (%RANKING_SCRIPT%, %RANKING_AVERAGE%).
std::string FillRanking(const TWebIni& settings, const std::string& text);

}  // namespace vlm
