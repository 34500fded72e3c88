// The files a link of the URL group brings along: a picture for a picture
// link, a file for an external-file or download link, copied into the
// project's web folder, and the address the link then gets.
#pragma once
#include <functional>
#include <string>

namespace vlm {

struct LinkedFile {
  std::string url;      // "" when nothing was copied
  std::string message;  // why nothing was copied; "" when it was, or when asked not to
};

// A picture goes into "web/extimages/" over any older file of its name.
LinkedFile CopyLinkedPicture(const std::string& projectFolder, const std::string& picture);

// Code 4 (external file) or 6 (file download through the site's download
// script). PageFolder is the edited page's folder ("" or "name/"); in a
// randomizer block that copies its files they go to "documents/". An HTML
// page goes into "web/extdocs/" with the pictures, style sheets and scripts
// of its own folder; AskZip is asked whether an mp3 file for code 4 is to
// be zipped so that following the link downloads it.
LinkedFile CopyLinkedFile(const std::string& projectFolder, const std::string& pageFolder, const std::string& file,
                          int code, bool randomizerCopy, const std::function<bool()>& askZip);

// A file a drop-down item links to, in "web/extdocs/" under its name with
// blanks as "_": an HTML page with the pictures, style sheets and scripts of
// its own folder in a folder named after it, any other file alone.
LinkedFile CopyExtDocsFile(const std::string& projectFolder, const std::string& file);

}  // namespace vlm
