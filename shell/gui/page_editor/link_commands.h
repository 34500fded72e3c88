// The Links group of the Editing Tools page: Hyperlink (and the tool bar's
// link button) makes the selected text a link; Bookmark makes, renames or
// deletes the anchor at the page editor's caret.
#pragma once

namespace vlm {

class MainWindow;

void InstallLinkCommands(MainWindow& window);

}  // namespace vlm
