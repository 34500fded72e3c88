/*
 * Creates the widgets that both poll dialogs place on their right side and returns raw pointers to
 * them. Nothing is connected, filled or navigated here: that is the calling dialog's work, as is
 * removing the preview page when it is done.
 */
#include "plugins/gui/polls/poll_preview_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm {

// The widgets belong to parent, but the returned layout has no owner until the caller installs it.
// The bar is added first, at index 0, which is what lets a dialog insert its rows at index 1.
PollPreviewColumn BuildPollPreviewColumn(QWidget* parent, const std::string& presetFile,
                                         std::function<std::string()> current,
                                         std::function<void(const std::string&)> load, const QString& itemsCaption) {
  PollPreviewColumn c;
  c.layout = new QVBoxLayout;
  c.presets = new PresetBar(presetFile, std::move(current), std::move(load), parent);
  c.btn_refresh = Named(new QPushButton("Refresh", parent), "btn_refresh");
  c.btn_settings = Named(new QPushButton("Settings", parent), "btn_settings");
  auto* bar = new QHBoxLayout;
  bar->addWidget(c.presets, 1);
  bar->addWidget(c.btn_refresh);
  bar->addWidget(c.btn_settings);
  c.layout->addLayout(bar);
  auto* itemsRow = new QHBoxLayout;
  c.memo_items = Named(new QPlainTextEdit(parent), "memo_items");
  c.memo_items->setMaximumHeight(parent->fontMetrics().height() * 6);
  c.btn_applyitems = Named(new QPushButton("Apply", parent), "btn_applyitems");
  itemsRow->addWidget(new QLabel(itemsCaption, parent));
  itemsRow->addWidget(c.memo_items, 1);
  itemsRow->addWidget(c.btn_applyitems, 0, Qt::AlignTop);
  c.layout->addLayout(itemsRow);
  c.chrome = Named(new browser::BrowserView(parent), "chrome");
  c.chrome->setMinimumHeight(parent->fontMetrics().height() * 14);
  c.layout->addWidget(c.chrome, 1);
  return c;
}

// The name is appended directly, so the folder must end with a slash. The error_code overload does
// not throw, and a preview that was never written is no error.
void RemovePollPreview(const std::string& pageWebFolder) {
  std::error_code ignored;
  std::filesystem::remove(pageWebFolder + "nfx.html", ignored);
}

}  // namespace vlm
