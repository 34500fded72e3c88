// The files of a language's menu folder besides its frame and level menus:
// one menu page per category, written by the menu builders.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

// The engine's menu folder + the category made safe as a file name (word
// characters kept, others "_", letters above 128 as hex) + ".html".
std::string CategoryMenuFile(const TWebTemplate& engine, const std::string& category);

// Scripts of a category menu page without their "OpenFirstPage('..…)"
// calls, which would open another page inside the one showing the menu.
std::string RemoveOpenFirstPageCalls(std::string scripts);

}  // namespace vlm
