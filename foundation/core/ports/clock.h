// Time and waiting, so that retries and pauses are instant in tests.
#pragma once
#include <chrono>

namespace vlm {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
  virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

Clock& appClock();
Clock* setAppClock(Clock* c);  // nullptr: back to the real clock

inline void SleepMs(int ms) { appClock().Sleep(std::chrono::milliseconds(ms)); }

}  // namespace vlm
