// The drop-down grid's address chooser: a short list of address kinds
// ("url", "internal page", "mailto", "picture", "external file") shown over
// an address cell, by a click at the cell's right end or Enter in it. Enter
// or a click in the list takes the kind, Escape or leaving the list hides it.
// A selected address cell shows a drop button at its right end.
#pragma once
#include <QListWidget>
#include <functional>

class QTableWidget;

namespace vlm {

class DropDownAddressChooser : public QListWidget {
  Q_OBJECT

 public:
  enum Choice { kUrl, kInternalPage, kMailto, kPicture, kExternalFile };
  static constexpr int kAddressColumn = 1;

  // Chosen runs with the kind and the cell's row once the list is hidden.
  DropDownAddressChooser(QTableWidget* grid, std::function<void(int choice, int row)> chosen);

  // Shows the list over the address cell of Row, 19 pixels below the cell's
  // top, or 116 pixels above where the grid ends within 114 pixels.
  void ShowAt(int row);
  // Without an open project "internal page" reads as not available and does nothing.
  void SetInternalPageAvailable(bool available);
  // Takes the list's current kind for the cell it was shown for.
  void Apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QTableWidget* grid_;
  std::function<void(int choice, int row)> chosen_;
  int row_ = -1;
  bool internalPage_ = true;
};

}  // namespace vlm
