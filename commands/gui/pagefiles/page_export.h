// "Save & Export": the current page's content written as a page content
// package, rich text, plain or Unicode text, or its built page (as it is, or
// made ready to be sent as an e-mail) with the files it shows.
#pragma once

class QWidget;

namespace vlm {

namespace editor {
class IEditor;
}

void ExportPageContent(editor::IEditor& editor, QWidget* owner);

}  // namespace vlm
