// The menu options of the "Project Template" page: menu, submenu, page
// header and form settings, filled from the project settings; the Apply
// buttons belong to the page's handlers and start hidden.
#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace vlm {

struct MenuOptionsState;

class MenuOptionsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit MenuOptionsPanel(QWidget* parent = nullptr);
  void Fill(const MenuOptionsState& state);

  QCheckBox* chb_collapsible;
  QCheckBox* chb_mm_animated;
  QCheckBox* chb_mm_clickable;
  QCheckBox* chb_mm_detachable;
  QCheckBox* chb_ShowFirstpage;
  QCheckBox* chb_HIDEINDEXURL;
  QComboBox* cmb_submenusPosition;
  QComboBox* combo_subsubAlign;
  QCheckBox* chb_spacesavingthirdlevel;
  QCheckBox* chb_subsubshowfirst;
  QComboBox* cmb_pageheaders;
  QComboBox* combo_pheaderAlign;
  QComboBox* cmb_project_formthemes;
  QComboBox* cmb_project_formthemes_labelspos;
  QPushButton* btn_refreshMenuSettings;
  QPushButton* atb_refreshsubmenus;
  QPushButton* btn_applypageheader;
};

}  // namespace vlm
