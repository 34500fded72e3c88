#include "site/core/build/build_statistics.h"

namespace vlm {
namespace {

int& Counter() {
  static int pages = 0;
  return pages;
}

}  // namespace

int PagesProcessed() { return Counter(); }
void ResetPagesProcessed() { Counter() = 0; }
void CountPageProcessed() { ++Counter(); }

}  // namespace vlm
