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

// Sets W_MENUIMAGE of the pages Ids to Target and moves each one's generated
// file, its data files and the media its HTML names from its present folder
// to Target, in web/ and in tempdoc/. Every page is checked before anything
// moves: when another page already writes one of their file names in Target,
// or a moved file would land where a file of that name (in any case) is, the
// move is refused with a message and nothing changes. Names read from the
// page's HTML that are not plain names are skipped and reported. False (and
// nothing changed) also when Target is no folder a page may move to. Page
// returns to the record it stood on.
bool MovePagesToFolder(Dataset& page, Dataset* lookup, const std::vector<int>& ids, std::string_view target);

// The folder box's choice for the current page ("documents" when empty):
// moves the page and each of ChildIds (the pages below its tree node) with
// MovePagesToFolder. Only while a project is bound; false when nothing moved.
bool MovePageToFolder(Dataset& page, Dataset* lookup, std::string target, const std::vector<int>& childIds);

}  // namespace vlm
