// The text-drawing flags of a text image. The numbers are the ones settings
// and callers have always exchanged; one function turns them into Qt's.
#pragma once
#include <cstdint>

namespace vlm {

inline constexpr std::uint32_t kDtCenter = 1, kDtRight = 2, kDtVCenter = 4, kDtWordBreak = 16, kDtSingleLine = 32,
                               kDtNoClip = 256, kDtCalcRect = 1024, kDtNoPrefix = 2048;

// No prefix, no clip and vertically centred, then: right for Align 1,
// centred for any Align but 0 and 1; measuring with CalcRect; single line
// with SingleLine, else word wrap.
std::uint32_t GetDrawTextFlags(int align, bool singleLine, bool calcRect);

// The Qt alignment and text flags of those flags (the vertical centre only
// holds for a single line, as the flags have always meant).
int QtTextFlags(std::uint32_t drawTextFlags);

}  // namespace vlm
