// Waiting in GUI tests for what the event loop brings: runs events until the
// condition holds or the limit passed.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace vlm::testing {

// True as soon as `done` holds. What ends the wait is what counts: a
// condition that holds and then no longer (a page shown and then replaced)
// is not asked a second time.
inline bool WaitUntil(const std::function<bool()>& done, int limitMs = 30000) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (done()) return true;
    if (clock.elapsed() >= limitMs) return false;
    QTest::qWait(20);
  }
}

}  // namespace vlm::testing
