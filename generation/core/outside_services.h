// What page generation asks of subsystems that come later in the build order
// (the site back-end, plugins, …). Each installs its real services at
// start-up; until then the defaults pass the text through and do nothing.
#pragma once
#include <string>

namespace vlm {

class OutsideServices {
 public:
  virtual ~OutsideServices() = default;
  // The site back-end: the photo-upload scripts of gallery areas into the site.
  virtual void InstallPhotoUploadScripts() {}
  // The site back-end: the online-editable page include filled for the page.
  virtual std::string FillOepInclude(const std::string& text, bool gallery, bool contentBuilder) { return text; }
};

OutsideServices& outsideServices();
// nullptr puts the defaults back; returns the services installed before.
OutsideServices* setOutsideServices(OutsideServices* services);

}  // namespace vlm
