// Whether a window's texts fit their widgets at the present font: the
// captions of labels, buttons and check boxes measured with their own font
// metrics, so a test catches text that would be cut off ("Cance", "Langua").
#pragma once
#include <QFont>
#include <QStringList>

class QWidget;

namespace vlm::testing {

// "objectName: text" of every visible label (not word-wrapped), button or
// check box below `root` whose text is wider than the room the widget gives
// it, or that shows a text cut short with "…".
QStringList ClippedTexts(QWidget* root);

// "objectName: text" of every row shown in a visible tree or list view below
// `root` whose text (with its icon) is wider than the room its cell gives it,
// so the view cuts it short.
QStringList ElidedRows(QWidget* root);

// Sets the application font to `scale` times its size while it lives.
class ScopedFontScale {
 public:
  explicit ScopedFontScale(double scale);
  ~ScopedFontScale();
  ScopedFontScale(const ScopedFontScale&) = delete;
  ScopedFontScale& operator=(const ScopedFontScale&) = delete;

 private:
  QFont previous_;
};

}  // namespace vlm::testing
