// What composing one page leaves besides its file: messages for the user, a
// write that failed, and edits of the project settings. The build composes
// pages on several threads; each page keeps these in its own outcome and the
// build hands them over in page order, so a build on every core tells the
// user, marks pages and changes the settings exactly as a one-thread build.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vlm {

class TWebIni;

struct PageOutcome {
  struct Message {
    std::string text;
    int icon = 0;
  };
  std::vector<Message> messages;
  std::vector<int> failedWrites;  // page ids
  std::vector<std::function<void(TWebIni&)>> settingsEdits;
};

// While it lives, the calling thread's messages and failed writes go into
// Outcome, and settings edits made through EditSettingsAfterPage wait there.
class PageOutcomeScope {
 public:
  explicit PageOutcomeScope(PageOutcome& outcome);
  ~PageOutcomeScope();
  PageOutcomeScope(const PageOutcomeScope&) = delete;
  PageOutcomeScope& operator=(const PageOutcomeScope&) = delete;

 private:
  struct Sink;
  PageOutcome* previous_;
  std::unique_ptr<Sink> sink_;
};

// The outcome the calling thread collects into; nullptr outside a scope.
PageOutcome* CollectingPageOutcome();

// Edit applied to Settings now, or when the page's outcome is handed over.
// Pages of one build see the settings as they were when the stage began.
void EditSettingsAfterPage(TWebIni& settings, std::function<void(TWebIni&)> edit);

// The page's messages shown, its failed writes noted and its settings edits
// made, on the calling thread; the outcome is empty afterwards.
void HandOverPageOutcome(PageOutcome& outcome, TWebIni& settings);

// Held while a page changes files the whole site shares (pictures drawn,
// script packages unpacked, a page frame's menus built), so pages composed
// together do it one at a time and the first one's result stands.
std::unique_lock<std::mutex> LockSharedSiteFiles();

}  // namespace vlm
