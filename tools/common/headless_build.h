// The services a site build reaches, installed for a build without the
// window: the developer tools and the in-process build benchmark build
// through the same driver as the program, and a finished build opens no
// upload window.
#pragma once
#include "commands/core/framed_boxes/box_build_services.h"
#include "commands/core/links/tooltip_scripts.h"
#include "foundation/core/ports/port_slot.h"
#include "generation/core/generation_services.h"
#include "imaging/core/factory/image_factory_port.h"
#include "plugins/core/install/plugin_ports.h"
#include "site/core/project/open/dialog_page_lookups.h"
#include "specialpages/core/admin/install_central_admin.h"
#include "specialpages/core/forms_plugin/forms_generator.h"
#include "specialpages/core/generators/install_generators.h"
#include "specialpages/core/visual_forms/visual_form_generator.h"
#include "templates/core/template_port.h"

namespace vlm::tools {

// Installed while it lives; the build services stay installed for the
// process, as the build driver may reach them until it ends.
class HeadlessBuildPorts {
 public:
  HeadlessBuildPorts() {
    AddFormsGenerator(plugins_.Generators());
    AddVisualFormsGenerator(plugins_.Generators());
  }
  HeadlessBuildPorts(const HeadlessBuildPorts&) = delete;
  HeadlessBuildPorts& operator=(const HeadlessBuildPorts&) = delete;

 private:
  class NoUploadWindow : public GenerationBuildServices {
   public:
    void ShowUploadDialog(bool) override {}
  };
  // Made first: the chained services below wrap the installed ones.
  struct Installs {
    Installs() {
      InstallDialogPageLookups();
      InstallGenerationServices();
      static NoUploadWindow services;
      setBuildServices(&services);
      InstallImageFactoryServices();
      InstallSpecialPageGenerators();
      InstallCentralAdmin();
    }
  };
  Installs installs_;
  CommandOutsideServices commandServices_{outsideServices()};
  ScopedPort<OutsideServices> commandServicesSlot_{setOutsideServices, commandServices_};
  FramedBoxServices boxServices_{outsideServices()};
  ScopedPort<OutsideServices> boxServicesSlot_{setOutsideServices, boxServices_};
  PluginPorts plugins_;
  TemplatePorts templates_;
};

}  // namespace vlm::tools
