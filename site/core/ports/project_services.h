// The services of other subsystems that opening and preparing a project
// call: web fonts and text styles (page generation) and template menu options
// (template editing); the image factories have their own port
// (image_factory_services.h). Each default does nothing, and is replaced when
// its subsystem provides it.
#pragma once
#include <string>

namespace vlm {

class TWeb_Module;

class ProjectServices {
 public:
  virtual ~ProjectServices() = default;

  // Page generation.
  virtual void ClearOnlineFontCache() {}
  // Registers / unregisters the project's copies (fonts/<name>.ttf) of the
  // Google fonts a used-fonts list names.
  virtual void LoadProjectFonts(const std::string& usedFonts, const std::string& projectFolder) {}
  virtual void UnloadProjectFonts(const std::string& usedFonts) {}
  // Rebuilds web/documents/textstyles.css from textstyles_nf.css.
  virtual void WriteTextStylesCss(const std::string& projectFolder) {}
  virtual std::string CssFamilyToFontName(const std::string& family) { return family; }

  // Template editing: the template's and style's menu options entry.
  virtual std::string GetTemplateMenuOptions(const std::string& templateName, const std::string& styleName) {
    return {};
  }
  // The main window's menu options and project options panels, filled from
  // the open project's settings.
  virtual void UpdateMenuOptions(TWeb_Module& module, const std::string& options);
  virtual void ShowProjectOptions(TWeb_Module& module);
  // Reads hintstyles.ini of the project into the module's tooltip styles.
  virtual void BuildTooltipStylesCss(TWeb_Module& module, const std::string& projectFolder) {}
};

ProjectServices& projectServices();
ProjectServices* setProjectServices(ProjectServices* services);  // nullptr: the defaults

}  // namespace vlm
