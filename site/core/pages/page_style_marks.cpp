/*
 * Gives callers one shared set of marks, created on first use.
 */
#include "site/core/pages/page_style_marks.h"

namespace vlm {

PageStyleMarks& pageStyleMarks() {
  static PageStyleMarks marks;
  return marks;
}

}  // namespace vlm
