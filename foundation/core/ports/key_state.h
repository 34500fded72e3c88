// Which modifier keys are held, in the form of a key-state word:
// bit 15 is set while the key is down.
#pragma once
#include <cstdint>

namespace vlm {

enum VirtualKey : int {
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,  // Alt
};

class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual std::int16_t GetKeyState(int key) = 0;
};

KeyState& keyState();
KeyState* setKeyState(KeyState* state);  // nullptr: no key held

inline bool IsKeyDown(int key) { return (keyState().GetKeyState(key) & 0x8000) != 0; }

}  // namespace vlm
