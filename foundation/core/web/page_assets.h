// Copying one asset that a page references (picture, style sheet or script)
// into the copy's asset folder, and the reference the copy uses instead.
#pragma once
#include <string>

namespace vlm {

struct AssetCopyTarget {
  std::string sourceFile;   // the page the references are relative to
  std::string destFolder;   // the copy's folder, ending with "/"
  std::string assetFolder;  // below destFolder, ending with "/" (or empty)
  // Copies only files inside the page's own folder (a page from outside the
  // project may name any file of the disk); other references stay as they are.
  bool pageFolderOnly = false;
};

// The reference the copied page uses for `reference`: the asset folder and
// the file's bare name when it names a local picture, ".css" or ".js" file,
// which is then copied (a ".usr" file beside it, the user's customised
// version, is copied in its place). Other references come back unchanged,
// and so does every reference with a URL scheme ("https:", "data:",
// "mailto:", ...) or starting "//". A name that is not found is still
// rewritten; nothing is copied then.
std::string CopyPageAsset(const std::string& reference, const AssetCopyTarget& target);

// True for "https:...", "data:...", "javascript:..." (two or more scheme
// characters before a colon; one letter is a drive) and for "//...".
bool HasUrlScheme(const std::string& reference);

}  // namespace vlm
