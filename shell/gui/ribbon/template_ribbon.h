// The template commands of the "Project Template" ribbon page: Select
// Template, the template editor's entry points, the editable images and the
// headline entries; the browser's pop-up reaches them by object name.
#pragma once
#include <QObject>
#include <string>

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

// The Editable Images command at the mouse (the page view's pop-up and its
// clicks on a template picture): the picture of MapName, the first one when
// it is empty, for the page tree's selection.
void OpenEditableImagesAtCursor(const std::string& mapName);

}  // namespace vlm
