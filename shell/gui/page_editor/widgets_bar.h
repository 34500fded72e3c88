// "Widgets": a drop-down tool bar whose buttons insert a widget (a page
// plugin or one of the program's own objects) at the caret of an editor.
// The Page content ribbon group's Widgets button drops it down for the page
// editor, the mini editor's Widgets button for its own editor. A choice or a
// click elsewhere closes it.
#pragma once
#include <QFrame>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QToolBar;
class QToolButton;

namespace vlm {

namespace editor {
class IEditor;
}
class MainWindow;

// The bar's commands, owned by Owner: each inserts into the editor Target
// answers (none: nothing) while a project is open.
std::vector<QAction*> MakeWidgetActions(QObject& owner, std::function<editor::IEditor*()> target);

class Tweb_moreplugins_frm : public QFrame {
  Q_OBJECT
 public:
  Tweb_moreplugins_frm(QWidget* parent, const std::vector<QAction*>& actions);
  QToolBar* toolbar;
  // The host edits an editable area, a randomizer entry or a hidden layer:
  // no randomizer and no hidden layer, which cannot hold one another.
  bool EditableArea = false;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<std::pair<QToolButton*, QAction*>> buttons_;
};

// Drops a new bar down below Button.
Tweb_moreplugins_frm* ShowWidgetsBar(QWidget& button, const std::vector<QAction*>& actions, bool editableArea);

void InstallWidgetsBar(MainWindow& window);

}  // namespace vlm
