// The services of other subsystems that opening and preparing a project
// call: web fonts and text styles (page generation), button, icon and title
// pictures (image factories) and template menu options (template editing).
// Each default does nothing, and is replaced when its subsystem provides it.
#pragma once
#include <string>

namespace vlm {

class TWeb_Module;

class ProjectServices {
 public:
  virtual ~ProjectServices() = default;

  // Page generation.
  virtual void ClearOnlineFontCache() {}
  virtual void LoadProjectFonts(const std::string& usedFonts, const std::string& programFolder) {}
  virtual void UnloadProjectFonts(const std::string& usedFonts) {}
  // Rebuilds web/documents/textstyles.css from textstyles_nf.css.
  virtual void WriteTextStylesCss(const std::string& projectFolder) {}
  virtual std::string CssFamilyToFontName(const std::string& family) { return family; }

  // Image factories. SplitButtonImage cuts a button picture into the three
  // program-wide button pictures and gives their height (false when it could not).
  virtual bool SplitButtonImage(const std::string& picture, int leftCapWidth, int rightCapWidth, int& height) {
    return false;
  }
  virtual bool ScaleImageToFile(const std::string& picture, const std::string& target, int width, int height) {
    return false;
  }
  virtual bool WriteIconFile(const std::string& picture, const std::string& iconFile) { return false; }
  // Width and height of a picture file; false when it cannot be read.
  virtual bool PictureSize(const std::string& picture, int& width, int& height) { return false; }

  // Template editing: the template's and style's menu options entry, and the
  // project panels of the main window that show them.
  virtual std::string GetTemplateMenuOptions(const std::string& templateName, const std::string& styleName) {
    return {};
  }
  virtual void UpdateMenuOptions(TWeb_Module& module, const std::string& options) {}
  virtual void ShowProjectOptions(TWeb_Module& module) {}
  // Reads hintstyles.ini of the project into the module's tooltip styles.
  virtual void BuildTooltipStylesCss(TWeb_Module& module, const std::string& projectFolder) {}
};

ProjectServices& projectServices();
ProjectServices* setProjectServices(ProjectServices* services);  // nullptr: the defaults

}  // namespace vlm
