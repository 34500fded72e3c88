// The right-hand column both poll dialogs share: the presets bar with
// "Refresh" and "Settings", the answers box with "Apply", and the preview
// in the embedded browser.
#pragma once
#include <QString>
#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vlm::browser {
class BrowserView;
}

namespace vlm {

class PresetBar;

struct PollPreviewColumn {
  QVBoxLayout* layout;  // a dialog may insert its own rows after the bar (index 1)
  PresetBar* presets;
  QPushButton *btn_refresh, *btn_settings, *btn_applyitems;
  QPlainTextEdit* memo_items;
  browser::BrowserView* chrome;
};

PollPreviewColumn BuildPollPreviewColumn(QWidget* parent, const std::string& presetFile,
                                         std::function<std::string()> current,
                                         std::function<void(const std::string&)> load, const QString& itemsCaption);

// The preview page beside the page is the dialog's own: it goes with it.
void RemovePollPreview(const std::string& pageWebFolder);

}  // namespace vlm
