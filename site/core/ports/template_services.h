// What the site model asks of the template store: installing a template and
// style into the open project, applying it to the generated site, the
// template's caption and picture in the main window, and the lists of
// installed templates. templates/ installs the real services at start-up;
// the defaults stand in without them.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// Which of the store's generated lists RegenerateTemplateList rewrites, and
// whether the user is told first.
struct TemplateListOptions {
  bool silent = false;
  bool skipUserList = false;  // templatesuser.ini stays as it is
  bool skipScript = false;    // webtemplates.js stays as it is
};

class TemplateServices {
 public:
  virtual ~TemplateServices() = default;
  // Makes the template and style the project's; the stand-in takes single
  // names of a style folder holding a site.ini, else the default template.
  virtual void InstallTemplate(TWebIni& settings, const std::string& templateId, const std::string& styleId);
  // Brings the open project's site in line with its template (a Full Build's
  // preparation: buttons deleted with deleteButtons).
  virtual void ApplyTemplate(bool deleteButtons);
  virtual void ShowTemplateCaption() {}
  virtual void LoadTemplateThumbnail() {}
  virtual void RegenerateTemplateList(const TemplateListOptions& options) {}
};

TemplateServices& templateServices();
TemplateServices* setTemplateServices(TemplateServices* services);  // nullptr: back to the stand-ins

}  // namespace vlm
