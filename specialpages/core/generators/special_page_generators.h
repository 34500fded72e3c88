// The special pages' script generators as the rest of the program calls them:
// one entry for a page of any special kind, and the answers to page
// generation's and the site model's questions about special pages.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// Writes the scripts (and engines, data files, style sheets) of the special
// page Page stands on, when it is of a kind that has them: calendar,
// survey, guestbook, blog, photoblog, podcast or online-editable page.
// Nothing happens while no project is open.
void GenerateSpecialPageScripts(Dataset& page, int pageType, int mobile = 0);

// The editable-area include of the site template filled for the page the
// page table stands on.
std::string FillOnlineEditInclude(const std::string& text, bool gallery, bool contentBuilder);

// The photoblog upload component into the open project's site.
void InstallPhotoUploadComponent();

}  // namespace vlm
