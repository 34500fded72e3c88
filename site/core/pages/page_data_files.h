// The empty data files the PHP scripts of special pages keep their data in,
// under the project's web/vlm_data/ folder.
#pragma once
#include <string>

namespace vlm {

// Creates, each only when missing, web/vlm_data/<base name><part>.vlm.php of
// the project for the parts the page type keeps (newsletter, calendar, blog,
// photoblog, podcast, guestbook; the RSS cache of blogs and podcasts only with
// the flag). Separators in BaseName are dropped, so every file lands in
// web/vlm_data/. Throws FileError when a file cannot be written.
void CreatePageDataFiles(int pageType, const std::string& baseName, bool rssCache, const std::string& projectFolder);
// Writes the empty file Path + ".vlm.php" (and its folder) when it does not exist.
void CreateEmptyDataFile(const std::string& pathWithoutEnding);

}  // namespace vlm
