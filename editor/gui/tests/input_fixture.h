// A page editor view over an editing core, for the input tests.
#pragma once
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm::editor {

// Text style 1 is bold.
inline richdoc::SharedStyleSheet TwoStyles() {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(2);
  sheet->textStyles[1].bold = true;
  sheet->paraStyles.resize(1);
  return sheet;
}

struct InputFixture {
  explicit InputFixture(richdoc::Document doc) : core(doc.styles()), view(core) {
    core.SetDocument(std::move(doc));
    core.SetView(&view);
    view.resize(400, 300);
    view.Relayout();
  }
  std::string Text(int item) const { return core.document().item(item).text; }
  bool appReady = (testing::GuiApplication(), true);  // before any widget
  EditorCore core;
  PageEditorView view;
};

inline Position At(int item, int offset, DocPath path = {}) { return Position{std::move(path), item, offset}; }

}  // namespace vlm::editor
