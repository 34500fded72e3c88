/*
 * Packs a text's alignment, line mode and measuring wish into one flag number, and unpacks such a
 * number into the flags Qt's drawText takes.
 */
#include "imaging/core/text_images/draw_text_flags.h"

#include <Qt>

namespace vlm {

std::uint32_t GetDrawTextFlags(int align, bool singleLine, bool calcRect) {
  std::uint32_t flags = kDtNoPrefix | kDtNoClip | kDtVCenter;
  if (align == 1)
    flags |= kDtRight;
  else if (align != 0)
    flags |= kDtCenter;
  if (calcRect) flags |= kDtCalcRect;
  flags |= singleLine ? kDtSingleLine : kDtWordBreak;
  return flags;
}

int QtTextFlags(std::uint32_t drawTextFlags) {
  // Left has no bit of its own: it is what remains when neither right nor centre is set, and right
  // wins if both are.
  int flags = (drawTextFlags & kDtRight)    ? Qt::AlignRight
              : (drawTextFlags & kDtCenter) ? Qt::AlignHCenter
                                            : Qt::AlignLeft;
  if (drawTextFlags & kDtSingleLine) {
    flags |= Qt::TextSingleLine | ((drawTextFlags & kDtVCenter) ? Qt::AlignVCenter : Qt::AlignTop);
  } else {
    flags |= Qt::AlignTop;
    if (drawTextFlags & kDtWordBreak) flags |= Qt::TextWordWrap;
  }
  if (drawTextFlags & kDtNoClip) flags |= Qt::TextDontClip;
  return flags;
}

}  // namespace vlm
