// The template commands of the "Project Template" ribbon page: Select
// Template, the template editor's entry points, the editable images and the
// headline entries; the browser's pop-up reaches them by object name.
#pragma once
#include <QObject>

namespace vlm {

class MainWindow;

class TemplateRibbon : public QObject {
  Q_OBJECT
 public:
  explicit TemplateRibbon(MainWindow& window);

 private:
  void SelectTemplate();

  MainWindow& window_;
};

}  // namespace vlm
