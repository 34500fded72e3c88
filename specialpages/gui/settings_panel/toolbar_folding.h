// The tool bars of a settings tab fold, from the right, into one button
// each that drops their controls down, when the ribbon is narrower than the
// tab needs; they unfold again as room comes back. Every control keeps its
// object name and stays a child of the tab while folded.
#pragma once
#include <QObject>
#include <QString>

class QFrame;
class QGridLayout;
class QWidget;

namespace vlm::sp_panel {

// A tool bar of the tab: its controls in Grid on a body of their own over
// the caption, and the button that stands for them while folded.
QGridLayout* MakeFoldingToolbar(QFrame& bar, const QString& caption);
// The body holding the tool bar's controls, folded or not.
QWidget* ToolbarBody(const QFrame& bar);

// Refolds the tab's tool bars whenever the tab changes size or what it shows.
class ToolbarFolding : public QObject {
 public:
  explicit ToolbarFolding(QWidget& tab);
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitSoon();
  QWidget& tab_;
  bool pending_ = false;
};

}  // namespace vlm::sp_panel
