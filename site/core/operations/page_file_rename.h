// Giving the current page a file name of the user's choice: the safe form of
// the name, the question when the name is taken, and moving the generated
// file to its new name.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class Dataset;

// The wanted name made safe for the web; its own extension takes the place of
// DefaultExtension. A blank wanted name gives the page's W_ID as name.
std::string BuildSafePageFileName(Dataset& page, std::string_view wanted, std::string_view defaultExtension);

// Stores Wanted as the page's W_SPECIALPAGEID and renames its generated file
// in its folder of the web folder. The new name is the one the naming rules
// give (".php" for protected pages, the typed extension with strict
// extensions); when another page writes a file of that name there, or such a
// file exists (in any case), it is used only when the user agrees or with
// AllowExisting. An "index." name in the site root replaces index.html,
// index.htm and index.php without asking. Page is the page table standing on
// the page, Lookup the look-up cursor. Returns the new file name; "" when the
// user refused and nothing changed.
std::string ApplyPageFileName(Dataset& page, Dataset* lookup, bool allowExisting, int pageType,
                              std::string_view wanted);

}  // namespace vlm
