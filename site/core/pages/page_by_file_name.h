// Finding a page by the file name and folder it is generated under.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

class Dataset;

// The W_ID of the first record whose W_SPECIALPAGEID equals FileName and
// whose W_MENUIMAGE equals Folder; for the folder "documents" an empty
// W_MENUIMAGE matches too. 0 for an empty file name or when none matches.
// Looks through Lookup (the page table's look-up cursor) with a filter that
// is switched off again afterwards.
int FindPageIdByFileName(Dataset& lookup, std::string_view fileName, std::string_view folder);

// The W_ID of a page, other than those in Except, whose generated page or
// script is written as Folder + Name in the web folder (Folder relative to it,
// "" for the root, else ending with "/"), its name compared without regard to
// case as the site's files are looked up; the names follow the project's
// naming rules, so ".php" of protected pages counts. 0 when none. Lookup
// keeps its position and is left with its filter off.
int FindPageWritingFile(Dataset& lookup, std::string_view folder, std::string_view name,
                        const std::vector<int>& except);

// A file name for a page titled Title in Folder: the title lower-cased with
// every character but letters, digits and "_" made "_" (high characters as
// hex codes), its extension kept, and "_1", "_2" … added until no page of the
// folder has it (Lookup: the page table's look-up cursor). "" for a title
// without usable characters. An extension of other than letters and digits
// counts as part of the name.
std::string MakePageFileName(Dataset& lookup, const std::string& folder, const std::string& title);

}  // namespace vlm
