// What page operations ask of the page editor commands and the template
// editing: copying a content template's pictures into the project and
// renaming a menu's banner. Each subsystem installs its implementation; the
// defaults do nothing.
#pragma once
#include <string>

namespace vlm {

class EditingServices {
 public:
  virtual ~EditingServices() = default;
  // Copies the pictures and cell backgrounds a content template refers to
  // from its images folder into the project.
  virtual void CopyPresetResources(const std::string& templateFile, const std::string& imagesFolder,
                                   const std::string& pageFolder) {}
  // Renames the menu's banner and headline pictures after the menu was renamed.
  virtual void RenameCategoryBanner(const std::string& language, const std::string& oldMenu, const std::string& newMenu,
                                    const std::string& newText) {}
};

EditingServices& editingServices();
EditingServices* setEditingServices(EditingServices* services);  // nullptr: back to the defaults

}  // namespace vlm
