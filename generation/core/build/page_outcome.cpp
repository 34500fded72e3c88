/*
 * Diverts what a page leaves behind into its own outcome while a scope lives on the calling
 * thread, and replays it later. The scope sets a thread-local pointer, which decides whether a
 * settings edit waits or runs at once, and a message sink for that thread.
 */
#include "generation/core/build/page_outcome.h"

#include "foundation/core/ports/message_sink.h"
#include "generation/core/build/failed_page_writes.h"

namespace vlm {
namespace {

thread_local PageOutcome* collecting = nullptr;

}  // namespace

struct PageOutcomeScope::Sink final : MessageSink {
  explicit Sink(PageOutcome& outcome) : outcome(outcome) {}
  void ShowMessage(const std::string& text, int icon) override { outcome.messages.push_back({text, icon}); }
  PageOutcome& outcome;
  MessageSink* previous = nullptr;
};

PageOutcomeScope::PageOutcomeScope(PageOutcome& outcome)
    : previous_(collecting), sink_(std::make_unique<Sink>(outcome)) {
  collecting = &outcome;
  sink_->previous = setThreadMessageSink(sink_.get());
}

PageOutcomeScope::~PageOutcomeScope() {
  // Scopes may nest: each puts back the sink and pointer it found, so they must end in reverse
  // order on the thread that made them.
  setThreadMessageSink(sink_->previous);
  collecting = previous_;
}

PageOutcome* CollectingPageOutcome() { return collecting; }

void EditSettingsAfterPage(TWebIni& settings, std::function<void(TWebIni&)> edit) {
  if (collecting)
    collecting->settingsEdits.push_back(std::move(edit));
  else
    edit(settings);
}

void HandOverPageOutcome(PageOutcome& outcome, TWebIni& settings) {
  for (const PageOutcome::Message& message : outcome.messages) ShowMessage(message.text, message.icon);
  for (int pageId : outcome.failedWrites) NoteFailedPageWrite(pageId);
  for (auto& edit : outcome.settingsEdits) edit(settings);
  outcome = {};
}

// The mutex is held as long as the returned lock lives, so the caller must keep it; a thread
// already holding it must not call again.
std::unique_lock<std::mutex> LockSharedSiteFiles() {
  static std::mutex mutex;
  return std::unique_lock(mutex);
}

}  // namespace vlm
