/*
 * Keeps both counts in one function-local static, so ResetPagesProcessed, which assigns a fresh
 * BuildCounts, clears the unwritten pages together with the processed ones.
 */
#include "site/core/build/build_statistics.h"

namespace vlm {
namespace {

struct BuildCounts {
  int processed = 0;
  int notWritten = 0;
};

BuildCounts& Counts() {
  static BuildCounts counts;
  return counts;
}

}  // namespace

int PagesProcessed() { return Counts().processed; }
void ResetPagesProcessed() { Counts() = {}; }
void CountPageProcessed() { ++Counts().processed; }
int PagesNotWritten() { return Counts().notWritten; }
void CountPagesNotWritten(int count) { Counts().notWritten += count; }

}  // namespace vlm
