// Command links in page content: a link target holding "?action=" names a
// verb (action=), its type= and id= and a redirect=, and the page editor runs
// the verb instead of keeping the address. Verbs are compared exactly, keys
// without regard to case; an unknown verb does nothing.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "editor/core/api/editor.h"

namespace vlm {

struct ActionLink {
  std::string verb, type, redirect;
  std::string id;  // everything after "id=" to the end of the target
};

std::optional<ActionLink> ParseActionLink(const std::string& target);

// What only the program's windows can do; an empty entry says that it is
// not in this version.
struct ActionLinkWindows {
  std::function<void(int pageType)> newPage;
  std::function<void()> brokenLinks;
  // A picture of the main window on the user's desktop, opened.
  std::function<void()> screenshot;
  // A picture of the main window's browser as the template's preview picture.
  std::function<void()> templateScreenshot;
  // The online editor installed into the project.
  std::function<void()> onlineEditor;
};

// The address "google" opens: a search for the verb's type of the site.
std::string SiteSearchUrl(const std::string& type, const std::string& siteUrl);

// Runs the target's verb on the editor; false when it names none.
bool HandleActionLink(editor::IEditor& editor, const std::string& target, const ActionLinkWindows& windows);

}  // namespace vlm
