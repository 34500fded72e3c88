// The installed templates that suit framed tables, for the framed-table
// template choice.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The names of webtemplates/templatesuser.ini whose line in
// templatesxm_v5.ini has a "1" at flag 8 of its fourth field, sorted; none
// when the installed list is missing.
std::vector<std::string> FillFramedTableTemplates(const std::string& programFolder);

}  // namespace vlm
