// The ribbon's template commands with the template gallery: "Select
// Template" shows it over the main window.
#pragma once
#include "templates/core/template_ribbon_services.h"

class QWidget;

namespace vlm {

class GalleryRibbonServices : public TemplateRibbonServices {
 public:
  explicit GalleryRibbonServices(QWidget* mainWindow) : mainWindow_(mainWindow) {}
  bool SelectWebTemplate() override;

 private:
  QWidget* mainWindow_;
};

}  // namespace vlm
