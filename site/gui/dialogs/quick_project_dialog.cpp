#include "site/gui/dialogs/quick_project_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "foundation/core/ports/message_sink.h"
#include "site/core/project/new_project.h"

namespace vlm {
namespace {

// Folder names that work everywhere the site is published: capitals become
// lower case, anything but a-z, 0-9, "-", "." and "_" is dropped.
class ProjectNameValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override {
    QString kept;
    for (const QChar c : input.toLower())
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_') kept += c;
    position = std::min<int>(position, static_cast<int>(kept.size()));
    input = kept;
    return Acceptable;
  }
};

}  // namespace

Tfrm_quickProject::Tfrm_quickProject(const std::string& projectsFolder, QWidget* parent)
    : QDialog(parent), projectsFolder_(projectsFolder) {
  setObjectName("frm_quickProject");
  setWindowTitle("New Project");
  auto* layout = new QFormLayout(this);
  ed_projectname = new QLineEdit(this);
  ed_projectname->setObjectName("ed_projectname");
  ed_projectname->setValidator(new ProjectNameValidator(ed_projectname));
  ed_Lang = new QLineEdit("English", this);
  ed_Lang->setObjectName("ed_Lang");
  chb_restorefromsitemap = new QCheckBox("Restore from sitemap", this);
  chb_restorefromsitemap->setEnabled(false);  // no sitemap import yet
  layout->addRow("Project Name", ed_projectname);
  layout->addRow("Default Language", ed_Lang);
  layout->addRow(chb_restorefromsitemap);
  auto* buttons = new QDialogButtonBox(this);
  btn_Ok = buttons->addButton("Ok", QDialogButtonBox::AcceptRole);
  btn_Cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  btn_Ok->setObjectName("btn_Ok");
  layout->addRow(buttons);
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_quickProject::TryAccept);
  connect(ed_projectname, &QLineEdit::returnPressed, this, &Tfrm_quickProject::TryAccept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrm_quickProject::TryAccept() {
  std::string language = ed_Lang->text().toStdString();
  const std::string refused = CheckQuickProject(projectsFolder_, ed_projectname->text().toStdString(), language);
  ed_Lang->setText(QString::fromStdString(language));
  if (!refused.empty()) {
    ShowMessage(refused, kIconWarning);
    return;
  }
  accept();
}

}  // namespace vlm
