/*
 * Shows the start choices of a StartDialogModel and turns the user's pick into one answer string.
 * WelcomeStartDialog::Run builds the model, runs the dialog modally and returns the answer. Both
 * buttons end in done(), which works out the answer from the radio buttons and the combo box. The
 * combo index is passed back with the same model, so the list must keep the model's order.
 */
#include "site/gui/dialogs/start_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/backup/backup.h"
#include "site/core/settings/vlm_ini.h"
#include "site/gui/dialogs/dialog_parts.h"

namespace vlm {

Tweb_vl_welcome_frm::Tweb_vl_welcome_frm(StartDialogModel model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
  setObjectName("web_vl_welcome_frm");
  setWindowTitle("Welcome");
  auto* layout = new QVBoxLayout(this);
  lbl_intro = new QLabel(QString::fromStdString(model_.intro), this);
  lbl_intro->setObjectName("lbl_intro");
  lbl_intro->setWordWrap(true);
  layout->addWidget(lbl_intro);

  rb_new = new QRadioButton("Create New Project ", this);
  rb_existing = new QRadioButton("Existing Project ", this);
  rb_new->setObjectName("rb_new");
  rb_existing->setObjectName("rb_existing");
  layout->addWidget(rb_new);
  layout->addWidget(rb_existing);
  cmb_examples = new QComboBox(this);
  cmb_examples->setObjectName("cmb_examples");
  cmb_examples->setEditable(false);
  for (const std::string& project : model_.projects) cmb_examples->addItem(QString::fromStdString(project));
  cmb_examples->setCurrentIndex(model_.selected);
  layout->addWidget(cmb_examples);

  layout->addWidget(new QLabel("Last used projects:", this));
  // Three labels are made however short the list is; with two recent projects the third stays
  // blank and has no link.
  for (int i = 0; i < 3; ++i) {
    lbl_recent[i] = new QLabel(this);
    lbl_recent[i]->setObjectName(QString("lbl_recent%1").arg(i + 1));
    if (i < static_cast<int>(model_.recent.size())) {
      const QString reference = QString::fromStdString(model_.recent[static_cast<std::size_t>(i)]);
      // Escaping keeps a name with "&" or "<" from being read as markup. The click handler
      // captures the plain reference instead, because the combo box holds unescaped text.
      lbl_recent[i]->setText(QString("<a href=\"%1\">%1</a>").arg(reference.toHtmlEscaped()));
      lbl_recent[i]->setCursor(Qt::PointingHandCursor);
      connect(lbl_recent[i], &QLabel::linkActivated, this, [this, reference] {
        const int index = cmb_examples->findText(reference);
        // A recent project that is not in the list gives -1, and the click then changes nothing.
        if (index >= 0) {
          cmb_examples->setCurrentIndex(index);
          rb_existing->setChecked(true);
        }
      });
    }
    layout->addWidget(lbl_recent[i]);
  }

  QDialogButtonBox* buttons = MakeOkCancelButtons(this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, [this] {
    // The run list records a clean end: the next start offers no repair.
    EnsureFolder(ProgramBackupFolder());
    SaveTextFile(ProgramBackupFolder() + "backup.txt", "OK");
    reject();
  });

  rb_existing->setEnabled(model_.existingEnabled);
  (model_.createNew ? rb_new : rb_existing)->setChecked(true);
}

// QDialog's accept() and reject() both come through here, so the answer is set before exec()
// returns. A result other than Accepted gives kAnswerClosed, whatever is selected.
void Tweb_vl_welcome_frm::done(int result) {
  answer_ = result == QDialog::Accepted ? StartDialogAnswer(model_, rb_new->isChecked(), cmb_examples->currentIndex())
                                        : std::string(kAnswerClosed);
  QDialog::done(result);
}

std::string WelcomeStartDialog::Run(const std::string& projectsFolder, const std::string& folder,
                                    const std::string& name, bool projectNotFound) {
  // Without loaded program settings the last used project is passed as an empty string.
  const std::string lastUsed = VlmIni() ? VlmIni()->LASTUSED : std::string();
  Tweb_vl_welcome_frm dialog(BuildStartDialogModel(projectsFolder, folder, name, projectNotFound, lastUsed), parent_);
  // The modal result can be ignored because done() has already folded it into the answer.
  dialog.exec();
  return dialog.Answer();
}

}  // namespace vlm
