// The site name and slogan of the Language Settings page: stored for the
// language shown and shown again where the site displays them, as text in
// the generated pages or as the headline picture.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// The template shows the site name as text rather than as a picture.
bool TemplateShowsSiteNameAsText(const TWebIni& settings);

// Stores both texts for the language (a field number from 1; below 1
// nothing happens) and refreshes the pages or the headline picture. The
// page table keeps its busy mark only while this runs, however it ends.
void ApplySiteName(int languageIndex, const std::string& siteName, const std::string& slogan);

}  // namespace vlm
