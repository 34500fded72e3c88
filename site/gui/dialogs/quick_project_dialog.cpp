/*
 * Asks for the name and language of a new project and whether to restore its pages from a sitemap.
 * Input is checked in two stages: a validator limits the characters while typing, and TryAccept
 * tests the complete entry before the dialog may close. The caller reads Choice after an accepted
 * exec.
 */
#include "site/gui/dialogs/quick_project_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "foundation/core/ports/message_sink.h"
#include "site/core/project/create/new_project.h"
#include "site/gui/dialogs/dialog_parts.h"

namespace vlm {

Tfrm_quickProject::Tfrm_quickProject(const std::string& projectsFolder, QWidget* parent)
    : QDialog(parent), projectsFolder_(projectsFolder) {
  setObjectName("frm_quickProject");
  setWindowTitle("New Project");
  auto* layout = new QFormLayout(this);
  ed_projectname = new QLineEdit(this);
  ed_projectname->setObjectName("ed_projectname");
  // Folder names that work everywhere the site is published: capitals become
  // lower case, anything but a-z, 0-9, "-", "." and "_" is dropped.
  ed_projectname->setValidator(new CharacterFilter(
      [](QChar c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_'; },
      true, ed_projectname));
  ed_Lang = new QLineEdit("English", this);
  ed_Lang->setObjectName("ed_Lang");
  chb_restorefromsitemap = new QCheckBox("Restore from sitemap", this);
  chb_restorefromsitemap->setObjectName("chb_restorefromsitemap");
  layout->addRow("Project Name", ed_projectname);
  layout->addRow("Default Language", ed_Lang);
  layout->addRow(chb_restorefromsitemap);
  QDialogButtonBox* buttons = MakeOkCancelButtons(this);
  layout->addRow(buttons);
  // "Ok" leads to the check and not straight to accept, so a refused entry keeps the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, &Tfrm_quickProject::TryAccept);
  connect(ed_projectname, &QLineEdit::returnPressed, this, &Tfrm_quickProject::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Reads the widgets directly, so the dialog object must still exist when this is called.
QuickProjectChoice Tfrm_quickProject::Choice() const {
  return {.name = ed_projectname->text().toStdString(),
          .language = ed_Lang->text().toStdString(),
          .restoreFromSitemap = chb_restorefromsitemap->isChecked()};
}

void Tfrm_quickProject::TryAccept() {
  std::string language = ed_Lang->text().toStdString();
  const std::string refused = CheckQuickProject(projectsFolder_, ed_projectname->text().toStdString(), language);
  // The language is written back before the result is looked at. A change the check makes to it is
  // thus visible even after a refusal, and Choice later returns that same text.
  ed_Lang->setText(QString::fromStdString(language));
  // An empty text means the entry is accepted; anything else is the reason to show.
  if (!refused.empty()) {
    ShowMessage(refused, kIconWarning);
    return;
  }
  accept();
}

}  // namespace vlm
