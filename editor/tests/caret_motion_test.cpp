// Caret steps by character and word across runs and paragraphs.
#include <gtest/gtest.h>

#include "editor/core/caret/caret_motion.h"

namespace vlm::editor {
namespace {

using richdoc::Document;

// "Hello, wo" + "rld" (a continuing run) / "a\u0301b" (a with a combining accent).
Document Sample() {
  Document doc(std::make_shared<richdoc::StyleSheet>());
  doc.Append(richdoc::TextItem("Hello, wo"));
  doc.Append(richdoc::TextItem("rld", 0, 0, true));
  // The literal is cut in two because \x takes as many hex digits as follow: in one piece, the b
  // would be read as part of the escape.
  doc.Append(
      richdoc::TextItem("a\xCC\x81"
                        "b"));
  return doc;
}

// The empty path places the caret in the top-level document rather than in a table cell.
Position CaretAt(int item, int offset) { return Position{{}, item, offset}; }

struct Step {
  Position from;
  bool forward;
  Position to;
};

template <typename Motion>
void ExpectSteps(const Document& doc, Motion motion, std::initializer_list<Step> steps) {
  for (const Step& c : steps)
    EXPECT_EQ(motion(doc, c.from, c.forward), c.to)
        << c.from.item << ":" << c.from.offset << (c.forward ? " forward" : " backward");
}

// Places (0,9) and (1,0) are the same spot at the run join, so a forward step from (0,9) lands on
// (1,1) and a backward step from (1,0) on (0,8). Offsets count code points, but a step covers a
// whole grapheme: the accented a goes from 0 to 2. At either end of the document the place comes
// back unchanged.
TEST(EditorCaretMotion, CharacterStepsPassRunJoinsAndGraphemes) {
  const Document doc = Sample();
  ExpectSteps(doc, NextCharPlace,
              {
                  {CaretAt(0, 0), true, CaretAt(0, 1)},
                  {CaretAt(0, 8), true, CaretAt(0, 9)},
                  {CaretAt(0, 9), true, CaretAt(1, 1)},
                  {CaretAt(1, 3), true, CaretAt(2, 0)},
                  {CaretAt(2, 0), true, CaretAt(2, 2)},
                  {CaretAt(2, 3), true, CaretAt(2, 3)},
                  {CaretAt(2, 2), false, CaretAt(2, 0)},
                  {CaretAt(2, 0), false, CaretAt(1, 3)},
                  {CaretAt(1, 0), false, CaretAt(0, 8)},
                  {CaretAt(0, 0), false, CaretAt(0, 0)},
              });
}

// From 0 the step passes the comma and the space to 7. The word there runs on into item 1, so the
// next stop is the paragraph end (1,3), and one more step reaches (2,0).
TEST(EditorCaretMotion, WordStepsStopAtWordStartsAndParagraphEnds) {
  const Document doc = Sample();
  ExpectSteps(doc, NextWordPlace,
              {
                  {CaretAt(0, 0), true, CaretAt(0, 7)},
                  {CaretAt(0, 7), true, CaretAt(1, 3)},
                  {CaretAt(1, 3), true, CaretAt(2, 0)},
                  {CaretAt(1, 3), false, CaretAt(0, 7)},
                  {CaretAt(0, 7), false, CaretAt(0, 0)},
                  {CaretAt(2, 0), false, CaretAt(1, 3)},
                  {CaretAt(0, 5), true, CaretAt(0, 7)},
              });
  EXPECT_EQ(DocumentEnd(doc, {}), CaretAt(2, 3));
  // A document without items still has one place, (0,0).
  EXPECT_EQ(DocumentEnd(Document(doc.styles()), {}), CaretAt(0, 0));
}

}  // namespace
}  // namespace vlm::editor
