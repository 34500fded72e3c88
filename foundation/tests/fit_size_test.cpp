#include <gtest/gtest.h>

#include "foundation/core/text/numbers/fit_size.h"

namespace vlm {
namespace {

TEST(FitSize, ModesAndCover) {
  struct Row {
    int w, h, bw, bh, mode;
    bool cover;
    int ew, eh;
  };
  for (const Row& r : {
           Row{800, 600, 400, 400, 0, false, 400, 300}, Row{800, 600, 400, 400, 3, true, 533, 400},
           Row{600, 800, 400, 400, 3, true, 400, 533}, Row{800, 600, 400, 400, 3, false, 400, 300},
           Row{800, 600, 400, 400, 1, false, 400, 300}, Row{800, 600, 400, 400, 2, false, 533, 400},
           Row{600, 800, 400, 400, 0, false, 300, 400},
           Row{100, 100, 400, 200, 0, false, 200, 200},  // small pictures grow
           Row{800, 600, 400, 400, 7, false, 533, 300},  // other modes: both sides from the ratios
           Row{5, 8, 2, 2, 0, false, 1, 2},              // 1.25 rounds to 1, halves to even
           Row{0, 600, 400, 400, 0, false, 0, 0},        // zero sizes: nothing to scale
           Row{800, 600, 0, 400, 3, true, 0, 0}, Row{800, 600, 400, 0, 1, false, 0, 0},
           Row{1, 1000, 400, 400, 3, true, 400, 400000},  // a side rounding to 0 still covers
       }) {
    int nw = -1, nh = -1;
    CalcFitSize(r.w, r.h, r.bw, r.bh, nw, nh, r.mode, r.cover);
    EXPECT_EQ(nw, r.ew) << r.w << "x" << r.h << " in " << r.bw << "x" << r.bh << " mode " << r.mode;
    EXPECT_EQ(nh, r.eh) << r.w << "x" << r.h << " in " << r.bw << "x" << r.bh << " mode " << r.mode;
  }
}

}  // namespace
}  // namespace vlm
