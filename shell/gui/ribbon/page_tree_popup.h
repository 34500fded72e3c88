// The page tree's pop-up menu: it first makes the clicked node's record
// current, then offers the tree commands.
#pragma once
#include <QObject>

class QMenu;
class QPoint;

namespace vlm {

class PageTreeView;

class PageTreePopup : public QObject {
  Q_OBJECT
 public:
  explicit PageTreePopup(PageTreeView& view);
  QMenu& Menu() { return *menu_; }
  // Prepares the record of the node at Position (viewport coordinates);
  // false when there is no node there.
  bool Prepare(const QPoint& position);

 private:
  PageTreeView& view_;
  QMenu* menu_;
};

// Gives the view its pop-up menu (owned by the view).
PageTreePopup* AttachPageTreePopup(PageTreeView& view);

}  // namespace vlm
