// The running program behind the template editor: the builds and refreshes
// its save asks for, and the ribbon's entries that open and close it.
#pragma once
#include "templates/core/template_editor/template_save.h"
#include "templates/gui/gallery/gallery_ribbon_services.h"

namespace vlm {

class ProgramTemplateEditorServices : public TemplateEditorServices {
 public:
  void BuildSite() override;
  void PrepareProject(bool elementRebuild) override;
  bool RefreshProjectFonts() override;
  void ShowPageBackground() override;
  void ReloadBrowsePage() override;
  void RegeneratePageHeaderImages() override;
  void RefreshMenus() override {}
  void UpdateEditorLayout() override {}
  bool SaveSiteNameSettings(const SiteNameEdits& edits) override;
};

// The ribbon's template commands with the gallery and the template editor.
class TemplateEditingRibbonServices : public GalleryRibbonServices {
 public:
  explicit TemplateEditingRibbonServices(QWidget* mainWindow)
      : GalleryRibbonServices(mainWindow), mainWindow_(mainWindow) {}
  void OpenTemplateEditor(int tab, int element, int variant) override;
  void CloseTemplateEditor() override;
  // The form on the picture the request names: its map, else its field (the
  // first picture otherwise).
  void OpenEditableImages(const EditableImagesRequest& request) override;
  void CloseEditableImages() override;

 private:
  QWidget* mainWindow_;
};

}  // namespace vlm
