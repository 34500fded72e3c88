// "Social Bookmarking": the services of a social bookmarks box, ticked in a
// list with their icons, the box's columns, layout and links, the CSS of the
// box and of its items, presets, and a preview of the box the build writes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/embeds/bookmarks_widget.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vlm::props {
class PanelStack;
class TBackgroundGroup;
}  // namespace vlm::props

namespace vlm {

class PresetBar;
class WidgetPreview;
struct PluginEditorCall;

class TfrmBookmarks : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  TfrmBookmarks(BookmarksPlace place, const std::string& previewFile, QWidget* parent = nullptr);

  // Blank parameters load the preset "icons with labels".
  void LoadParams(const std::string& params);
  std::string GetParams() const;
  void UpdatePreview();

  QListWidget* list_providers;
  QSpinBox* ed_columns;
  QLineEdit *ed_columnsWidth, *ed_rowheight, *ed_url;
  QLabel* lab_url;
  QComboBox *cmb_bookmarkslayout, *cmb_linktype;
  QCheckBox *chb_opennewwindow, *chb_labels, *chb_showimages, *chb_Colorize;
  QTabWidget* tabs_settings;
  props::PanelStack *panels_container, *panels_item;
  props::TBackgroundGroup* group_background_item;
  QPushButton *btn_refresh, *btn_settings;
  PresetBar* presets;
  WidgetPreview* preview;

 protected:
  void FormShow() override;

 private:
  void LoadProviderList(const std::string& imageSet);
  void ShowUrlBox();

  BookmarksPlace place_;
  std::string imageSet_;
};

std::string EditBookmarksPlugin(const PluginEditorCall& call);

// The box as the preview shows it: its style sheet and HTML, the page
// macros filled with an example page.
std::string BookmarksPreviewHtml(const std::string& generated);

}  // namespace vlm
