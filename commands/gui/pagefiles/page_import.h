// Page Import: a page content package, a rich text file, an HTML page
// (cleaned of its scripts, head, styles and frames), a text file or an office
// document (through the installed converter, then as HTML) replaces the
// current page's content once the user confirms.
#pragma once

class QWidget;

namespace vlm {

namespace editor {
class IEditor;
}

void ImportPageContent(editor::IEditor& editor, QWidget* owner);

}  // namespace vlm
