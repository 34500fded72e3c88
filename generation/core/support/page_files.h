// Page file names for new pages, the preview copy of a page written straight
// into the site, and emptying generated folders.
#pragma once
#include <string>

#include "site/core/pages/page_by_file_name.h"  // MakePageFileName

namespace vlm {

class Dataset;

// Copies web/<folder><file> of the page Page stands on to tempdoc/<folder><file>.
void CopyPageToPreview(Dataset& page, Dataset* lookup, const std::string& projectFolder);

// Deletes Folder's contents and creates it again (one level, when missing;
// a failure there throws FileError). Folders outside the project folder are
// left alone (false).
bool ResetFolder(const std::string& folder, bool imagesOnly, const std::string& projectFolder);

}  // namespace vlm
