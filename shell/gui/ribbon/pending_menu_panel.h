// The pending menu updates panel over the page area: shown while menus are
// held back, its button rebuilds them.
#pragma once
#include <QFrame>

namespace vlm {

class PendingMenuPanel : public QFrame {
  Q_OBJECT
 public:
  explicit PendingMenuPanel(QWidget& pageArea);
  void ShowPending();
};

// The window's panel, made on first use.
PendingMenuPanel& PendingMenuPanelOf(QWidget& pageArea);

}  // namespace vlm
