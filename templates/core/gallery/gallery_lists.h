// What the template gallery lists: the templates of the store and of the
// server list, filtered by menu type, and the styles of one template.
// Names come from a server and become folder names and parts of the
// gallery page: a name that is not one plain folder name is never listed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// The gallery's menu-type filters, in the order of its list.
inline constexpr const char* kGalleryFilters[] = {"Show All",
                                                  "Horizontal Menu's",
                                                  "Horizontal Menu's and Vertical Page Menu's ",
                                                  "Vertical Menu's and Horizontal Page Menu's ",
                                                  "Vertical Menu's",
                                                  "Combined Menu's (both vertical)",
                                                  "Drop-Down Menu's"};

// The server line of a template (its first field matched without regard to
// case), from the fourth line on; "" when the list has none.
std::string TemplateServerLine(std::string_view serverList, std::string_view templateName);

// The templates for filter 0 ("Show All") to 6: the store's folders and the
// server list's templates, each once, sorted. "Show All" keeps templates
// the list does not name and drops those whose flag 8 is not "1"; the menu
// filters keep only listed templates of the current list (flag 8 "1") with
// the filter's menu type (flag 3: 1 to 5, "7" for drop-down menus).
std::vector<std::string> GalleryTemplateNames(const std::vector<std::string>& storeFolders, std::string_view serverList,
                                              int filter);

// The styles of a template: those its server line names and the store's
// style folders that hold a screenshot, each once, sorted.
std::vector<std::string> GalleryStyleNames(std::string_view serverList, std::string_view templateName,
                                           const std::vector<std::string>& localStyles);

// The subfolders of a folder, one name each.
std::vector<std::string> SubfolderNames(const std::string& folder, const std::string& marker1 = "",
                                        const std::string& marker2 = "");

}  // namespace vlm
