// The naming rules of page files, scripts and links, over the few values of
// a record they read. Every name they give is one file name: separators are
// dropped and a name that would be empty, "." or ".." (or have nothing before
// its extension) falls back to the page's W_ID form, so page data can never
// point a file outside its folder.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vlm {

// What the rules read of a page record.
struct PageNameRecord {
  int id = 0;
  int type = 0;
  std::string fileName;  // W_SPECIALPAGEID trimmed; "" when the column is missing
  bool isProtected = false;
  std::string menuName;  // W_MENUNAME: the query of a blog entry's link
};

// The project settings the rules depend on.
struct PageNamingSettings {
  bool strictExtensions = false;            // STRICT_EXTENSIONS
  std::function<bool(int)> isEditablePage;  // EDITABLEPAGES lists the id
  bool IsEditable(int id) const { return isEditablePage && isEditablePage(id); }
};

// A name made safe for the web: an own extension (from the first ".") takes
// the place of Extension; the rest is lower-cased, blanks become "_", and only
// "-", "_", digits and ASCII letters stay (with HexHigh, bytes above 128 become
// two upper-case hex digits). Extensions are plain: letters, digits and
// single dots; a name whose own extension is anything else gives "" (so its
// page falls back to its W_ID name), and Extension is dropped when it is not.
std::string SanitizeFileName(std::string_view name, bool hexHigh, std::string_view extension);

// Base name of a special page's script: its own file name, else W_ID + Suffix.
std::string PageBaseFileName(const PageNameRecord& page, std::string_view suffix, const PageNamingSettings& settings);
// The file name of a page's generated page (not its script).
std::string PageOwnFileName(const PageNameRecord& page, const PageNamingSettings& settings);
// The script of a page that has one of its own, "%permalinkurl%" for the blog
// kinds whose generator fills it in, "" for types whose script is their main
// record's (see MainScriptFileName) and for pages without a script.
std::string PageOwnScriptFileName(const PageNameRecord& page, const PageNamingSettings& settings);
// The script a sub-record shares with its main record (shop and catalog
// parts; categories add "?category=all").
std::string MainScriptFileName(int subRecordType, const PageNameRecord& mainRecord, const PageNamingSettings& settings);
// The file part of a link to a page that is not a blog entry.
std::string PageLinkFileName(const PageNameRecord& page, const PageNamingSettings& settings);
// The script a blog, podcast or photoblog's entries link to; "" for other types.
std::string BlogScriptFileName(const PageNameRecord& blog, const PageNamingSettings& settings);
// A link to a blog, podcast or photoblog entry: the blog's script with the
// entry's W_MENUNAME as query ("57_blog.php?First"); "" when Blog is no blog.
std::string EntryLinkFileName(const PageNameRecord& entry, const PageNameRecord& blog,
                              const PageNamingSettings& settings);

// Folders (W_MENUIMAGE) relative to the web folder, ending with "/": "" for
// "--root--"; "documents/" when unset (the intro page: ""); otherwise the
// value when it is one safe folder name, else "documents/".
std::string PageFolderOf(int pageType, std::string_view folderValue);
// As PageFolderOf, but an empty value gives the type's own script folder.
std::string ScriptFolderOf(int pageType, std::string_view folderValue);

struct PageLinkParts {
  std::string fileName;
  std::string folderName;  // the last folder of the path; "" when none
};
// Splits a link or path ("/" or "\"); KeepExtension keeps the file's extension.
PageLinkParts SplitPageLink(std::string_view link, bool keepExtension);

}  // namespace vlm
