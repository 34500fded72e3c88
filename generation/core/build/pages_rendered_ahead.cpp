#include "generation/core/build/pages_rendered_ahead.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/pipeline/page_pipeline.h"
#include "generation/core/styles/site_sheet.h"
#include "imaging/core/canvas/font_system_threads.h"
#include "site/core/build/build_progress.h"
#include "site/core/build/build_threads.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// How many pages the threads may run ahead of the walk, per thread, so a
// large site's rendered pages do not pile up in memory.
constexpr size_t kAheadPerThread = 8;

struct Slot {
  PageOutcome outcome;
  std::exception_ptr error;
  bool done = false;
};

// A thread's own cursors, in the order of the cursors they copy.
struct Cursors {
  Cursors(Dataset& pagesOf, Dataset& lookupOf) {
    pages.CloneCursorInOrder(pagesOf);
    lookup.CloneCursorInOrder(lookupOf);
  }
  Dataset pages;
  Dataset lookup;
};

}  // namespace

bool RendersAhead(int pageType, const std::string& externalLink) {
  return (pageType == page_type::kNormal || pageType == page_type::kHtmlEditor) && Trim(externalLink).empty();
}

struct PagesRenderedAhead::State {
  explicit State(TWebIni& settings) : settings(settings) {}

  TWebIni& settings;
  std::vector<Record> ahead;  // the records rendered ahead, in walk order
  std::vector<int> ownSteps;  // the steps the build's own thread renders
  std::vector<Slot> slots;    // one per record ahead
  size_t window = 0;
  std::mutex mutex;
  std::condition_variable changed;
  size_t next = 0;     // the next record ahead a thread takes
  size_t taken = 0;    // records ahead before it were taken or given up
  size_t ownDone = 0;  // own steps before it are rendered
  bool stop = false;
  std::vector<std::function<void(TWebIni&)>> edits;  // of the pages taken, in page order
  std::vector<std::unique_ptr<Cursors>> cursors;
  std::vector<std::thread> threads;

  // No record ahead is rendered past a page the build's own thread has yet to render.
  bool MayTakeNext() const {
    const int barrier = ownDone < ownSteps.size() ? ownSteps[ownDone] : INT_MAX;
    return next < taken + window && ahead[next].step < barrier;
  }

  void Work(Cursors& own) {
    for (;;) {
      size_t index = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || next >= ahead.size() || MayTakeNext(); });
        // A cancelled build renders no further page.
        if (stop || next >= ahead.size() || BuildCancelled()) return;
        index = next++;
      }
      Slot& slot = slots[index];
      {
        const PageOutcomeScope scope(slot.outcome);
        try {
          if (own.pages.GotoBookmark(ahead[index].record) &&
              RenderPageOver(own.pages, own.lookup, {.batch = true, .write = true}).writeFailed)
            slot.outcome.failedWrites.push_back(own.pages.FieldByName("W_ID").AsInteger());
        } catch (...) {
          slot.error = std::current_exception();
        }
      }
      {
        const std::lock_guard lock(mutex);
        slot.done = true;
      }
      changed.notify_all();
    }
  }

  void MakeEdits() {
    for (auto& edit : edits) edit(settings);
    edits.clear();
  }
};

PagesRenderedAhead::PagesRenderedAhead(TWebIni& settings, Dataset& pages, Dataset& lookup, std::vector<Record> records)
    : state_(std::make_unique<State>(settings)) {
  State& state = *state_;
  for (Record& record : records) {
    if (record.ahead)
      state.ahead.push_back(std::move(record));
    else
      state.ownSteps.push_back(record.step);
  }
  const size_t threads = std::min<size_t>(static_cast<size_t>(BuildThreadCount()), state.ahead.size());
  if (threads < 2) {
    state.ahead.clear();
    return;
  }
  state.slots.resize(state.ahead.size());
  state.window = threads * kAheadPerThread;
  // The site's style sheet is read on first use; it is read here, once,
  // and the threads only read it. Cursors are made before any thread runs,
  // as they read the table's shape.
  OpenProjectSiteSheet(settings);
  EnsureFontSystemBeforeThreads();
  for (size_t i = 0; i < threads; ++i) state.cursors.push_back(std::make_unique<Cursors>(pages, lookup));
  for (size_t i = 0; i < threads; ++i)
    state.threads.emplace_back([&state, &own = *state.cursors[i]] { state.Work(own); });
}

void PagesRenderedAhead::Finish() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->changed.notify_all();
  for (std::thread& thread : state_->threads)
    if (thread.joinable()) thread.join();
  state_->MakeEdits();
}

PagesRenderedAhead::~PagesRenderedAhead() { Finish(); }

bool PagesRenderedAhead::Take(int step) {
  State& state = *state_;
  std::unique_lock lock(state.mutex);
  while (state.taken < state.ahead.size() && state.ahead[state.taken].step < step) ++state.taken;
  if (state.taken >= state.ahead.size() || state.ahead[state.taken].step != step) return false;
  const size_t index = state.taken++;
  state.changed.notify_all();
  state.changed.wait(lock, [&] { return state.slots[index].done; });
  lock.unlock();
  Slot& slot = state.slots[index];
  // The edits wait while other pages are rendered; the rest is the user's now.
  for (auto& edit : slot.outcome.settingsEdits) state.edits.push_back(std::move(edit));
  slot.outcome.settingsEdits.clear();
  HandOverPageOutcome(slot.outcome, state.settings);
  if (slot.error) std::rethrow_exception(std::exchange(slot.error, nullptr));
  return true;
}

void PagesRenderedAhead::BeforeOwnTurn() { state_->MakeEdits(); }

void PagesRenderedAhead::AfterOwnTurn(int step) {
  State& state = *state_;
  {
    const std::lock_guard lock(state.mutex);
    while (state.ownDone < state.ownSteps.size() && state.ownSteps[state.ownDone] <= step) ++state.ownDone;
  }
  state.changed.notify_all();
}

}  // namespace vlm
