#include "generation/core/build/content_exports_ahead.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "generation/core/build/page_outcome.h"
#include "generation/core/pipeline/content_export.h"
#include "generation/core/pipeline/page_facts.h"
#include "generation/core/styles/site_sheet.h"
#include "imaging/core/canvas/font_system_threads.h"
#include "site/core/build/build_progress.h"
#include "site/core/build/build_threads.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// How many records the threads may run ahead of the passes, per thread, so
// a large site's exports do not pile up in memory.
constexpr size_t kAheadPerThread = 8;

struct Slot {
  ExportedContent content;
  PageOutcome outcome;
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

struct ContentExportsAhead::State {
  const TWebIni& settings;
  std::vector<Record> records;
  std::vector<Slot> slots;
  size_t window = 0;
  std::mutex mutex;
  std::condition_variable changed;
  size_t next = 0;   // the next record a thread takes
  size_t taken = 0;  // records before it were taken or given up
  bool stop = false;
  std::vector<std::unique_ptr<Cursors>> cursors;
  std::vector<std::thread> threads;

  void Work(Cursors& own) {
    for (;;) {
      size_t index = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || next >= records.size() || next < taken + window; });
        // A cancelled build renders no further page, so none is exported for it.
        if (stop || next >= records.size() || BuildCancelled()) return;
        index = next++;
      }
      Slot& slot = slots[index];
      {
        const PageOutcomeScope scope(slot.outcome);
        try {
          if (own.pages.GotoBookmark(records[index].record)) {
            const PageFacts page = ReadPageFacts(settings, own.pages, own.lookup, false);
            slot.content = ExportContentOf(settings, own.pages, own.lookup, page);
          }
        } catch (...) {
          slot.content.error = std::current_exception();
        }
      }
      {
        const std::lock_guard lock(mutex);
        slot.done = true;
      }
      changed.notify_all();
    }
  }
};

ContentExportsAhead::ContentExportsAhead(const TWebIni& settings, Dataset& pages, Dataset& lookup,
                                         std::vector<Record> records)
    : state_(new State{.settings = settings, .records = std::move(records)}) {
  State& state = *state_;
  const size_t threads = std::min<size_t>(static_cast<size_t>(BuildThreadCount() - 1), state.records.size());
  if (threads == 0 || state.records.size() < 2) {
    state.records.clear();
    return;
  }
  state.slots.resize(state.records.size());
  state.window = threads * kAheadPerThread;
  // The site's style sheet is read on first use; it is read here, once,
  // and the threads only read it. Cursors are made before any thread runs,
  // as they read the table's shape.
  OpenProjectSiteSheet(settings);
  EnsureFontSystemBeforeThreads();
  for (size_t i = 0; i < threads; ++i) state.cursors.push_back(std::make_unique<Cursors>(pages, lookup));
  for (size_t i = 0; i < threads; ++i) state.threads.emplace_back([&state, &own = *state.cursors[i]] { state.Work(own); });
}

void ContentExportsAhead::Finish() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->changed.notify_all();
  for (std::thread& thread : state_->threads)
    if (thread.joinable()) thread.join();
}

ContentExportsAhead::~ContentExportsAhead() { Finish(); }

std::optional<ExportedContent> ContentExportsAhead::Take(int step, TWebIni& settings) {
  State& state = *state_;
  std::unique_lock lock(state.mutex);
  while (state.taken < state.records.size() && state.records[state.taken].step < step) ++state.taken;
  if (state.taken >= state.records.size() || state.records[state.taken].step != step) {
    lock.unlock();
    state.changed.notify_all();
    return std::nullopt;
  }
  const size_t index = state.taken++;
  state.changed.notify_all();
  state.changed.wait(lock, [&] { return state.slots[index].done; });
  lock.unlock();
  Slot& slot = state.slots[index];
  HandOverPageOutcome(slot.outcome, settings);
  return std::move(slot.content);
}

}  // namespace vlm
