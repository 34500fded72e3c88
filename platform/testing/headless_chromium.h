// A page a test serves as headless Chromium leaves it once its scripts have
// run: the document after its load and after every fetch and timer the page
// started (virtual time runs fast but waits for the network), so a test sees
// what a real browser does with the page.
#pragma once
#include <string>

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {

// The document of Url (its DOM as HTML) after BudgetMs virtual milliseconds;
// the browser's own messages are left out. Each call has a fresh profile,
// so no cookie or cache is shared between calls.
inline CommandResult ChromiumDocument(const std::string& url, int budgetMs = 60000) {
  const TempFolder profile;
  return RunCommand(
      "(timeout 180 chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-extensions"
      " --user-data-dir='" +
      profile.path() + "' --virtual-time-budget=" + std::to_string(budgetMs) + " --dump-dom '" + url +
      "' 2>/dev/null)");
}

}  // namespace vlm::testing
