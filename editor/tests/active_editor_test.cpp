// Which editor dialogs act on: the one registered last that is still open.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "document/core/document.h"
#include "editor/core/api/active_editor.h"
#include "editor/core/edit/editor_core.h"

namespace vlm::editor {
namespace {

TEST(ActiveEditor, TheLastOpenedEditorStillOpenIsActive) {
  EditorCore page(std::make_shared<richdoc::StyleSheet>());
  EditorCore layer(std::make_shared<richdoc::StyleSheet>());
  EditorCore entry(std::make_shared<richdoc::StyleSheet>());
  EXPECT_EQ(ActiveEditor(), nullptr) << "no editor open";
  {
    const ActiveEditorRegistration main(page);
    EXPECT_EQ(ActiveEditor(), &page);
    auto mini = std::make_optional<ActiveEditorRegistration>(layer);
    {
      const ActiveEditorRegistration nested(entry);
      EXPECT_EQ(ActiveEditor(), &entry);
    }
    EXPECT_EQ(ActiveEditor(), &layer) << "a closed mini editor gives the place back";
    // Closed out of order: the one opened later stays active.
    const ActiveEditorRegistration later(entry);
    mini.reset();
    EXPECT_EQ(ActiveEditor(), &entry);
  }
  EXPECT_EQ(ActiveEditor(), nullptr);
}

}  // namespace
}  // namespace vlm::editor
