// "Application Options": the program's global switches, the default backup
// folder (with "Apply to all projects") and the default projects folder.
#pragma once
#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vlm {

class TVLMIni;

class TVl_Settings_frm : public TfrmDefaultDialog {
  Q_OBJECT
 public:
  explicit TVl_Settings_frm(TVLMIni& settings, QWidget* parent = nullptr);
  void LoadSettings();
  // False when vlm.ini could not be written (the dialog stays open).
  bool SaveSettings();
  // Every project gets the backup edit's folder; the count is shown.
  void ApplyToAllProjects();

 protected:
  void FormShow() override;

 private:
  QCheckBox *chb_selectprojectonstart, *chb_enableObjectHints, *chb_autoupdate, *chb_uploadlogging;
  QCheckBox *chb_disableexternallinks, *chb_doubleclicktableproperties;
  QLineEdit *ed_defaultbackupdir, *ed_defaultprojectdir;
  QPushButton *btn_backupdir, *AdvGlowButton1, *AdvGlowButton2;

  TVLMIni& settings_;
};

// Closes the special-page settings panel, then runs the dialog modally on the
// program's settings.
void ShowApplicationOptions(QWidget* parent = nullptr);

}  // namespace vlm
