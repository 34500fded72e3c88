// Moving the current page, and the files that go with it, to another folder
// of the web site.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

class Dataset;

// The folder text of the site root in W_MENUIMAGE and the folder box.
inline constexpr const char* kRootFolderText = "--root--";

// True for "--root--" and for one plain folder name (no separator, not "."
// or ".."): the only targets a page may move to.
bool IsPageFolderTarget(std::string_view target);

// Sets W_MENUIMAGE of the page Page stands on to Target and moves its
// generated file FileName, its data files and the media its HTML names from
// its present folder to Target, in web/ and in tempdoc/. Names read from the
// page's HTML that are not plain names are skipped and reported. False (and
// nothing changed) when Target is no folder a page may move to.
bool MovePageFileToFolder(Dataset& page, Dataset* lookup, std::string_view fileName, std::string_view target);

// The folder box's choice for the current page ("documents" when empty):
// refuses, with a message, a file name that another page of Target already
// has; otherwise moves the page and then each of ChildIds (the pages below
// its tree node). Only while a project is bound; false when nothing moved.
bool MovePageToFolder(Dataset& page, Dataset* lookup, std::string target, const std::vector<int>& childIds);

}  // namespace vlm
