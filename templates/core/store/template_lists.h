// The installed templates: the user template list ("template|style|0|version|"
// a line), the version a style folder declares, and webtemplates.js, from
// which the new-site wizard offers templates.
#pragma once
#include <string>

#include "site/core/ports/template_services.h"

namespace vlm {

// The lists the gallery and the template download share while the program
// runs: the server list as read from the store and the user template list.
struct TemplateListsInMemory {
  std::string serverList;
  std::string userList;
};
TemplateListsInMemory& templateLists();

// "VERSION" of the style folder's site.ini; 0 when missing or not a number.
int GetInstalledTemplateVersion(const std::string& templateName, const std::string& styleName);
// The style folder holds a site.ini.
bool IsStyleInstalled(const std::string& templateName, const std::string& styleName);

// Records the installed version of a style in a user template list: its line
// gets the version as field 4, or a new line is added and the list sorted
// (ignoring case).
void UpdateUserTemplateList(std::string& list, const std::string& templateName, const std::string& styleName);
// The same on the list held in memory.
void UpdateUserTemplateList(const std::string& templateName, const std::string& styleName);

// The text of templatesuser.ini, regenerated first (with a message) when missing.
std::string LoadUserTemplateList();

// Rewrites templatesuser.ini (every installed style of the server list)
// and/or webtemplates.js (every style of a template whose flags are longer
// than seven characters). Unless silent the user is told first. A missing
// server list writes nothing and, unless silent, says so; false then.
bool RegenerateTemplateList(const TemplateListOptions& options);

}  // namespace vlm
