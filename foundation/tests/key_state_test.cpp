#include <gtest/gtest.h>

#include "foundation/core/ports/key_state.h"
#include "foundation/testing/fakes.h"

namespace vlm {
namespace {

TEST(KeyState, Bit15MeansHeld) {
  testing::FakeKeys keys;
  keys.Hold(VK_SHIFT);
  EXPECT_TRUE(IsKeyDown(VK_SHIFT));
  EXPECT_FALSE(IsKeyDown(VK_CONTROL));
  // A key-state word read earlier: only bit 15 counts, not the toggle bit.
  EXPECT_TRUE(IsKeyDown(keyState().GetKeyState(VK_SHIFT)));
  EXPECT_FALSE(IsKeyDown(static_cast<std::int16_t>(0x0001)));
}

}  // namespace
}  // namespace vlm
