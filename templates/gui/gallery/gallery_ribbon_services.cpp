/*
 * Passes the ribbon's command to the modal gallery and returns its answer.
 */
#include "templates/gui/gallery/gallery_ribbon_services.h"

#include "templates/gui/gallery/web_template_dialog.h"

namespace vlm {

bool GalleryRibbonServices::SelectWebTemplate() { return ShowTemplateGallery(mainWindow_); }

}  // namespace vlm
