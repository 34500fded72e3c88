// The floating site-name editor: a small tool window over the headline or
// slogan of the page shown in browse mode, with the text, its font, size
// and colour; Apply stores them and closes it, "More ..." opens the
// template editor at the headline.
#pragma once
#include <QFrame>
#include <string>

#include "foundation/core/colours/colours.h"

class QFontComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace vlm {

class FloatingSiteNameEditor : public QFrame {
  Q_OBJECT
 public:
  // Slogan picks the slogan (element code 1) rather than the headline (0);
  // ElementCss is the element's current CSS as the page reports it.
  FloatingSiteNameEditor(QWidget* parent, bool slogan, const QString& text, const QString& elementCss);
  int ElementCode() const { return elementCode_; }

 signals:
  void Applied();

 private:
  void Apply();
  void PickColour();

  int elementCode_;
  QString elementCss_;
  TColor colour_ = clBlack;
  QLineEdit* text_;
  QToolButton* bold_;
  QToolButton* italic_;
  QSpinBox* size_;
  QFontComboBox* family_;
  QToolButton* colourButton_;
};

// Opens the editor at a global position and has it closed by a click
// outside (the window's pop-up watch). The site-name and slogan edits of
// the Language Settings page (found by object name) give the other text.
FloatingSiteNameEditor* OpenFloatingSiteNameEditor(QWidget& window, bool slogan, const QPoint& at,
                                                   const QString& elementCss);

}  // namespace vlm
