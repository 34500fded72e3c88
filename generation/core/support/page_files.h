// Page file names for new pages, the preview copy of a page written straight
// into the site, and emptying generated folders.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// A file name for a page titled Title in Folder: the title lower-cased with
// every character but letters, digits and "_" made "_" (high characters as
// hex codes), its extension kept, and "_1", "_2" … added until no page of the
// folder has it (Lookup: the page table's look-up cursor). "" for a title
// without usable characters. An extension of other than letters and digits
// counts as part of the name.
std::string MakePageFileName(Dataset& lookup, const std::string& folder, const std::string& title);

// Copies web/<folder><file> of the page Page stands on to tempdoc/<folder><file>.
void CopyPageToPreview(Dataset& page, Dataset* lookup, const std::string& projectFolder);

// Deletes Folder's contents and creates it again (one level, when missing;
// a failure there throws FileError). Folders outside the project folder are
// left alone (false).
bool ResetFolder(const std::string& folder, bool imagesOnly, const std::string& projectFolder);

}  // namespace vlm
