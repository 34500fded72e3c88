#include "generation/core/compose/page_workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "generation/core/build/page_outcome.h"
#include "generation/core/compose/page_composition.h"
#include "generation/core/engine/web_template.h"
#include "imaging/core/canvas/font_system_threads.h"
#include "platform/dataset/dataset.h"
#include "site/core/build/build_progress.h"
#include "site/core/build/build_threads.h"

namespace vlm {
namespace {

struct PageResult {
  PageOutcome outcome;
  std::exception_ptr error;
  bool composed = false;
};

// One worker's engine with its own cursors, in the order of the engine's table.
class Worker {
 public:
  explicit Worker(const TWebTemplate& shared) : engine_(shared, pages_, lookup_) {
    pages_.CloneCursorInOrder(shared.dataset);
    // Look-ups go in W_INDEX order, mostly the order the pages are in already.
    if (pages_.IndexFieldNames() == "W_INDEX") {
      lookup_.CloneCursorInOrder(pages_);
    } else {
      lookup_.CloneCursor(shared.dataset);
      if (lookup_.HasField("W_INDEX")) lookup_.SetIndexFieldNames("W_INDEX");
    }
  }

  void Compose(const Bookmark& record, PageResult& result) {
    PageOutcomeScope scope(result.outcome);
    try {
      if (pages_.GotoBookmark(record)) ComposePage(engine_, true);
    } catch (...) {
      result.error = std::current_exception();
    }
    result.composed = true;
  }

 private:
  Dataset pages_;
  Dataset lookup_;
  TWebTemplate engine_;
};

}  // namespace

void ComposeRecords(TWebTemplate& engine, const std::vector<Bookmark>& records) {
  const size_t count = records.size();
  const size_t threads = std::min<size_t>(static_cast<size_t>(BuildThreadCount()), std::max<size_t>(count, 1));
  // Cursors are made here, before any thread runs, as they read the table's shape.
  std::vector<std::unique_ptr<Worker>> workers;
  for (size_t i = 0; i < threads; ++i) workers.push_back(std::make_unique<Worker>(engine));

  std::vector<PageResult> results(count);
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  auto work = [&](Worker& worker, bool pollsCancel) {
    for (size_t i; !stop && (i = next++) < count;) {
      worker.Compose(records[i], results[i]);
      if (results[i].error) stop = true;
      // Only the build's own thread asks about a cancel, as the GUI answers it.
      if (pollsCancel && BuildCancelled()) stop = true;
    }
  };
  if (threads > 1) EnsureFontSystemBeforeThreads();
  {
    std::vector<std::jthread> pool;
    for (size_t i = 1; i < threads; ++i) pool.emplace_back([&, i] { work(*workers[i], false); });
    work(*workers[0], true);
  }

  for (PageResult& result : results) {
    if (!result.composed) continue;
    HandOverPageOutcome(result.outcome, engine.settings);
    if (result.error) std::rethrow_exception(result.error);
  }
}

}  // namespace vlm
