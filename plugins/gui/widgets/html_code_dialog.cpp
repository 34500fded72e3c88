#include "plugins/gui/widgets/html_code_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/gui/dialogs/widget_place.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/hub/html_code_plugin.h"

namespace vlm {

TfrmHtmlCode::TfrmHtmlCode(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frmHtmlCode");
  setWindowTitle("HTML Code");
  memo_code = Named(new QPlainTextEdit(panelMain), "memo_code");
  memo_code->setToolTip("HTML put into the page as it is; <file>name</file> includes a file of the project");
  auto* label = new QLabel("&HTML Code", panelMain);
  label->setBuddy(memo_code);
  auto* layout = new QVBoxLayout(panelMain);
  layout->addWidget(label);
  layout->addWidget(memo_code);
  resize(QSize(600, 400).expandedTo(minimumSizeHint()));
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string EditHtmlCodeObject(const PluginEditorCall& call) {
  TfrmHtmlCode dialog;
  dialog.memo_code->setPlainText(QString::fromStdString(HtmlCodeOf(call.params)));
  if (dialog.exec() != QDialog::Accepted) return call.params;
  return HtmlCodeTag(dialog.memo_code->toPlainText().toStdString());
}

}  // namespace vlm
