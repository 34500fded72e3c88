// The site index: "sitemap.ini" in the project folder, which the navigation
// macros and the crumbs read instead of walking the page table, its
// PHP-guarded twin "sitemap.php" and the serialised menu list "menus_ser.txt"
// of the web folder.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// Writes sitemap.ini and web/sitemap.php from Pages (the look-up cursor) when
// their text changed, and rebuilds HOMEPAGES (each language's first id).
void WriteSiteIndexFiles(const std::string& projectFolder, Dataset& pages, TWebIni& settings);
// The same for the open project and its page table.
void WriteSiteIndexFiles(const std::string& projectFolder);

// The digest of what the index files were last made from (among it the
// table's values but the page texts and change marks, and its order), when
// that was Pages' very table and none of those values nor the order changed
// since; "" otherwise.
std::string SiteIndexTableDigest(const Dataset& pages);

// The index lines of a language (its short lines), or without a language the
// full lines of all; without allMenus only the lines of the menu of PageId.
// Blog and photoblog entries are left out. Writes the index first when it is
// missing.
std::string ReadSitemapSection(const std::string& projectFolder, const std::string& language, bool allMenus,
                               int pageId);

// web/menus_ser.txt: the indexed pages as a PHP-serialised array.
void WriteSerializedMenuList(const std::string& projectFolder, Dataset& pages, const TWebIni& settings);

}  // namespace vlm
