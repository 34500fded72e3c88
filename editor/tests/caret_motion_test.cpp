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
  doc.Append(richdoc::TextItem("a\xCC\x81" "b"));
  return doc;
}

Position At(int item, int offset) { return Position{{}, item, offset}; }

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

TEST(EditorCaretMotion, CharacterStepsPassRunJoinsAndGraphemes) {
  const Document doc = Sample();
  ExpectSteps(doc, NextCharPlace, {
      {At(0, 0), true, At(0, 1)},  {At(0, 8), true, At(0, 9)},  {At(0, 9), true, At(1, 1)},
      {At(1, 3), true, At(2, 0)},  {At(2, 0), true, At(2, 2)},  {At(2, 3), true, At(2, 3)},
      {At(2, 2), false, At(2, 0)}, {At(2, 0), false, At(1, 3)}, {At(1, 0), false, At(0, 8)},
      {At(0, 0), false, At(0, 0)},
  });
}

TEST(EditorCaretMotion, WordStepsStopAtWordStartsAndParagraphEnds) {
  const Document doc = Sample();
  ExpectSteps(doc, NextWordPlace, {
      {At(0, 0), true, At(0, 7)},  {At(0, 7), true, At(1, 3)},  {At(1, 3), true, At(2, 0)},
      {At(1, 3), false, At(0, 7)}, {At(0, 7), false, At(0, 0)}, {At(2, 0), false, At(1, 3)},
      {At(0, 5), true, At(0, 7)},
  });
  EXPECT_EQ(DocumentEnd(doc, {}), At(2, 3));
  EXPECT_EQ(DocumentEnd(Document(doc.styles()), {}), At(0, 0));
}

}  // namespace
}  // namespace vlm::editor
