// What the block dialogs' previews share beside the preview column
// (preview_frame/preview_side.h): which parts show as the dialog opens,
// which navigations the page may make, and writing the work page, which lies
// next to the page it previews and goes with the dialog.
#pragma once
#include <functional>
#include <string>

class QPushButton;
class QWidget;

namespace vlm::props {

// Shows or hides the settings pages, Refresh, Settings and the browser as the
// dialog opens: without a preview the settings are all there is to show.
void ShowPreviewParts(QWidget* settingsPages, QPushButton* settings, QPushButton* refresh, QWidget* chrome,
                      bool withPreview, bool settingsShown);

// A navigation answer that lets the page load only the work page itself.
std::function<bool(const std::string& url)> OnlyThePreviewFile(std::function<std::string()> file);

// Writes the work page (its folder made first); false, with a message, when
// it cannot be written.
bool WritePreviewPage(const std::string& file, const std::string& page);

// The work page with a query of its own, so the browser loads it again.
std::string FreshPreviewAddress(const std::string& file);

}  // namespace vlm::props
