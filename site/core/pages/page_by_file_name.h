// Finding a page by the file name and folder it is generated under.
#pragma once
#include <string_view>

namespace vlm {

class Dataset;

// The W_ID of the first record whose W_SPECIALPAGEID equals FileName and
// whose W_MENUIMAGE equals Folder; for the folder "documents" an empty
// W_MENUIMAGE matches too. 0 for an empty file name or when none matches.
// Looks through Lookup (the page table's look-up cursor) with a filter that
// is switched off again afterwards.
int FindPageIdByFileName(Dataset& lookup, std::string_view fileName, std::string_view folder);

}  // namespace vlm
