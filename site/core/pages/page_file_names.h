// Folders, file names and link names of the record a cursor stands on
// (tabWeb, tabWeb_clone or a snapshot with the same columns). The look-up
// cursor, normally tabWeb_clone, finds main records; it is left with its
// filter off. None of these routines posts.
#pragma once
#include <string>
#include <string_view>

#include "site/core/pages/page_name_rules.h"

namespace vlm {

class Dataset;
class RecordView;

// The values the naming rules read; optional columns that are missing read
// as empty or false.
PageNameRecord ReadPageNameRecord(Dataset& page);
PageNameRecord ReadPageNameRecord(const RecordView& page);
// STRICT_EXTENSIONS and EDITABLEPAGES of the open project (defaults without one).
PageNamingSettings ProjectNamingSettings();

// Folder texts end with "/"; the URL form is the same text.
std::string GetPageFolder(Dataset& page, bool urlForm);
std::string GetPageScriptFolder(Dataset& page, bool urlForm);

// The base file name (with Suffix) of record PageId of Lookup; "" without a
// look-up cursor or when the record is missing.
std::string GetPageBaseFileNameOf(int pageId, std::string_view suffix, Dataset* lookup);

// The generated page's file name or, with ScriptFlag, the page's script. A
// shop or catalog part's script is its main record's; when that record is
// missing the name is "".
std::string GetPageFileName(Dataset& page, Dataset* lookup, bool scriptFlag);
// The file a build writes for the intro page in the web folder: "i.html"
// while the page is hidden in the menu, else the site's index name.
std::string IntroPageFileName(bool hiddenInMenu, const std::string& defaultIndexName);
// Where a build writes the page, below the web folder: its folder and file
// name, the intro page's by IntroPageFileName.
std::string BuiltPageFile(Dataset& page, Dataset* lookup, const std::string& defaultIndexName);
// The file part of a link to the page. A blog entry links to its blog's
// script with the entry's W_MENUNAME as query; the look-up cursor returns to
// the record it stood on.
std::string GetPageLinkFileName(Dataset& page, Dataset* lookup);
std::string GetMobilePageFileName(Dataset& page, Dataset* lookup, bool scriptFlag);
// Script pages keep their name on the mobile site; others get "i_".
std::string GetMobilePageLinkName(Dataset& page, Dataset* lookup);

// Moves Cursor from a blog or photoblog entry back over the run of entries to
// the record before it (its blog), stopping at the first record.
void StepBackToBlog(Dataset& cursor);

}  // namespace vlm
