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

// True when bit 15 of a key-state word is set.
inline bool IsKeyDown(std::int16_t state) { return (state & 0x8000) != 0; }
// Whether the key is held now, e.g. IsKeyDown(VK_SHIFT).
inline bool IsKeyDown(int key) { return IsKeyDown(keyState().GetKeyState(key)); }

}  // namespace vlm
