// The Macros/Fields palette as the page editors reach it: an entry dropped
// or double-clicked goes into an editor, and the palette follows the current
// page. The special pages install it; until then an insert says so.
#pragma once

namespace vlm {

namespace editor {
class IEditor;
}

class PalettePort {
 public:
  virtual ~PalettePort() = default;
  // Inserts the palette's current entry at Editor's caret.
  virtual void InsertSelected(editor::IEditor& editor, int pageType);
  // The current page changed; a shown palette lists that page's entries.
  virtual void PageChanged(int pageType, int pageId, int parentType) {}
};

PalettePort& palettePort();
PalettePort* setPalettePort(PalettePort* port);  // nullptr: back to the default

}  // namespace vlm
