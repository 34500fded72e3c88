// A served page driven in headless Chromium as a visitor drives it: a test
// script runs in the page once it has loaded and may press real keys, which
// Chromium handles as typed (Tab moves the focus, Enter presses a button).
#pragma once
#include <string>

namespace vlm::testing {

struct PageScriptOptions {
  int width = 1366;  // the window's size in CSS pixels
  int height = 768;
};

struct PageScriptRun {
  bool ran = false;        // the page loaded and the script finished
  std::string value;       // what the script returned, as JSON
  std::string pageErrors;  // uncaught exceptions, console errors and failed loads, one a line
  std::string output;      // what went wrong when it did not run
};

// Opens Url and runs Script, the body of an async function, in the page.
// Inside it `await press(key)` presses a key ("Tab", "Enter", " ",
// "ArrowRight", "ArrowLeft", "ArrowUp", "ArrowDown", "Home", "End",
// "Escape") at the focused element, and `await waitFor(test, what)` waits
// until test() holds (failing the script after ten seconds).
PageScriptRun RunPageScript(const std::string& url, const std::string& script, const PageScriptOptions& options = {});

}  // namespace vlm::testing
