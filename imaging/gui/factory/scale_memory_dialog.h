// "scale memory": asks for a maximum width and height (0 to 5000). The
// height follows the width while the width is typed, and can then be
// changed on its own. The caller sets the caption and both values, shows it
// modally and reads them after OK.
#pragma once
#include <QDialog>

class QPushButton;
class QSpinBox;

namespace vlm {

class Tfrm_scaleMem : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_scaleMem(QWidget* parent = nullptr);

  void SetSize(int width, int height);
  int MaxWidth() const;
  int MaxHeight() const;

  QSpinBox* edWidth;   // "Max width:"
  QSpinBox* edHeight;  // "Max height:"
  QPushButton* btn_ok;
};

// Runs the dialog with the caption and the size; false when cancelled.
bool AskMaximumSize(QWidget* parent, const QString& caption, int& width, int& height);

}  // namespace vlm
