// The sitemap widget's dialog (caption "Sitemaps"): the list type, columns,
// target, menu options, and the CSS of the menu and page links, one record
// per tab.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/widgets/sitemap_widget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabBar;
class QToolButton;

namespace vlm {
class PresetBar;
}

namespace vlm {

struct PluginEditorCall;

class Tfrm_sitemaps : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_sitemaps(QWidget* parent = nullptr);

  void LoadParams(const std::string& params);
  std::string Tag();

  QComboBox *cmb_sitemaps, *cmb_sitemapcolumns, *cmb_target;
  QLineEdit *ed_column_width, *ed_css;
  QCheckBox *chb_include_submenus, *chb_current_menu_only, *chb_settings;
  QTabBar* pc_styles;
  QSpinBox* cmb_sitemapfont_style;  // the links' text style number
  QToolButton *btn_bold, *btn_italic;
  PresetBar* presets;  // settings in "sitemaps.ini"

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
};

// The editor entry: the new tag on OK, "" on Cancel.
std::string EditSitemapPlugin(const PluginEditorCall& call);

}  // namespace vlm
