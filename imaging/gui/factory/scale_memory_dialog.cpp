/*
 * Shows a small modal form for two limits and copies them into the caller's variables only after
 * OK. The two spin boxes hold the values in between, for SetSize to fill and the getters to read.
 */
#include "imaging/gui/factory/scale_memory_dialog.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "foundation/gui/dialogs/widget_place.h"
#include "imaging/gui/factory/factory_controls.h"

namespace vlm {
Tfrm_scaleMem::Tfrm_scaleMem(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("Tfrm_scaleMem");
  setWindowTitle("scale memory");
  edWidth = RangeSpin(this, "edWidth", 0, 5000, 0);
  edHeight = RangeSpin(this, "edHeight", 0, 5000, 0);
  btn_ok = Named(new QPushButton("ok", this), "btn_ok");
  btn_ok->setDefault(true);  // Enter in either box closes with OK; Escape cancels
  auto* form = new QFormLayout(this);
  form->addRow("Max width:", edWidth);
  form->addRow("Max height:", edHeight);
  form->addRow(btn_ok);
  // Every change of the width sets the height too; a height typed afterwards stands.
  connect(edWidth, &QSpinBox::valueChanged, edHeight, &QSpinBox::setValue);
  connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The width must come first, because setting it also changes the height box. For 800 x 600 the
// height box goes to 800 and then to 600; in the other order it would end at 800.
void Tfrm_scaleMem::SetSize(int width, int height) {
  edWidth->setValue(width);
  edHeight->setValue(height);
}

int Tfrm_scaleMem::MaxWidth() const { return edWidth->value(); }
int Tfrm_scaleMem::MaxHeight() const { return edHeight->value(); }

// Both numbers go in as start values and come back as the answer. The boxes clamp them, so 6000
// returns as 5000 after OK.
bool AskMaximumSize(QWidget* parent, const QString& caption, int& width, int& height) {
  Tfrm_scaleMem dialog(parent);
  dialog.setWindowTitle(caption);
  dialog.SetSize(width, height);
  if (dialog.exec() != QDialog::Accepted) return false;
  width = dialog.MaxWidth();
  height = dialog.MaxHeight();
  return true;
}

}  // namespace vlm
