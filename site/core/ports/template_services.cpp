#include "site/core/ports/template_services.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"
#include "site/core/project/create/install_template.h"

namespace vlm {

void TemplateServices::InstallTemplate(TWebIni& settings, const std::string& templateId, const std::string& styleId) {
  InstallProjectTemplate(settings, templateId, styleId);
}

void TemplateServices::ApplyTemplate(bool) { SayNotBuiltOnce("ApplyTemplate"); }

TemplateServices& templateServices() { return SlotWithDefault<TemplateServices>().get(); }
TemplateServices* setTemplateServices(TemplateServices* services) {
  return SlotWithDefault<TemplateServices>().set(services);
}

}  // namespace vlm
