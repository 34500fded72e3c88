// The project's database as the site's store meets it: vlm_data/vlm_db.php,
// a PHP file that only defines the connection (a request for it shows
// nothing), written while the project keeps its data in MySQL and removed
// when it no longer does, so the store falls back to its flat files.
#pragma once

namespace vlm {

class TWebIni;
struct AdminFolders;

void WriteDatabaseSettings(const TWebIni& settings, const AdminFolders& folders);

}  // namespace vlm
