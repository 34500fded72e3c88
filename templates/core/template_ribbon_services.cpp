#include "templates/core/template_ribbon_services.h"

#include "templates/core/images/title_images.h"

namespace vlm {

// Every headline carries the site name, so each one is drawn anew, not only the missing ones.
void TemplateRibbonServices::RegenerateBannerImages() { vlm::RegenerateBannerImages(true); }

}  // namespace vlm
