// The page-independent scripts and files of the site's back-end: search,
// counter, MySQL classes, menu, responsive and global scripts, print and RSS
// styles, the RSS reader and the editable pages' script.
#pragma once

namespace vlm {

class TWebIni;
struct AdminFolders;

void WriteSearchScript(const TWebIni& settings, const AdminFolders& folders);
// One empty search index per site language in the data folder.
void CreateSearchDataFiles(const TWebIni& settings, const AdminFolders& folders);
// PageIds: the site's pages as GetSitePageIds gives them; only they are counted.
void WriteCounterScript(const TWebIni& settings, const AdminFolders& folders, const std::string& pageIds);
void WriteMysqlScripts(const TWebIni& settings, const AdminFolders& folders);
void WriteMenuScript(const TWebIni& settings, const AdminFolders& folders);
void WriteResponsiveScript(const TWebIni& settings, const AdminFolders& folders);
void WriteGlobalScripts(const TWebIni& settings, const AdminFolders& folders);
void WritePrintCss(const TWebIni& settings, const AdminFolders& folders);
void WriteRssFiles(const TWebIni& settings, const AdminFolders& folders);
void WriteEditablePagesScript(TWebIni& settings, const AdminFolders& folders);

}  // namespace vlm
