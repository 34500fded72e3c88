// The sitemap widget's dialog (caption "Sitemaps"): the list type, columns,
// target, menu options, and the text style and CSS panels of the menu and
// page links, one record per tab, with a preview of what the build writes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/widgets/sitemap_widget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

namespace vlm {
class Dataset;
class PresetBar;
class WidgetPreview;
namespace props {
class PanelStack;
}
}  // namespace vlm

namespace vlm {

struct PluginEditorCall;

class Tfrm_sitemaps : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Pages: the page table on the edited page's record, for the preview
  // (null: only the lists that need no page show); PageType: the edited
  // page's, whose language footer (111) the preview shows as the footer box.
  explicit Tfrm_sitemaps(Dataset* pages = nullptr, int charset = 0, const std::string& previewFile = "",
                         int pageType = 0, QWidget* parent = nullptr);

  void LoadParams(const std::string& params);
  std::string Tag();
  void RefreshPreview();

  QComboBox *cmb_sitemaps, *cmb_sitemapcolumns, *cmb_target;
  QLineEdit* ed_column_width;
  QCheckBox *chb_include_submenus, *chb_current_menu_only, *chb_settings;
  QTabBar* pc_styles;
  QComboBox* cmb_sitemapfont_style;  // the project's text styles
  QToolButton *btn_bold, *btn_italic;
  props::PanelStack* panels;  // padding, background, border radius, border of the links
  PresetBar* presets;         // settings in "sitemaps.ini"
  QPushButton* Button2;       // "Refresh"
  WidgetPreview* chrome;

 private:
  struct LinkStyle {
    std::string css;
    int styleId = 0;
  };
  void ShowStyle(const LinkStyle& style);
  LinkStyle ControlsStyle() const;
  void TabChanged(int tab);
  void EnableByType();

  LinkStyle styles_[2];  // tab 0 menu links, tab 1 page links
  int shownTab_ = 0;
  Dataset* pages_;
  int charset_;
};

// The editor entry: the new tag on OK, "" on Cancel.
std::string EditSitemapPlugin(const PluginEditorCall& call);

}  // namespace vlm
