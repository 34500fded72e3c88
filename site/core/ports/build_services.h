// What a site build asks of the other subsystems: page generation, the site
// back-end, publishing, templates and the main window. One
// program-wide instance; each subsystem's implementation replaces the
// defaults, which do nothing and say so once on stderr.
#pragma once
#include <string>

#include "site/core/ports/template_services.h"

namespace vlm {

class BuildProgress;
class Dataset;
class TWebIni;

class BuildServices {
 public:
  virtual ~BuildServices() = default;

  // Page generation.
  virtual void RenderChangedPages();              // stage one over the live table
  virtual void BuildAllPages(Dataset& snapshot);  // stage two: the template engine in build mode
  virtual void RenderMobilePages();
  virtual void WriteXmlSitemaps(const std::string& projectFolder);
  virtual void WriteMobileIndex(const std::string& colours);
  virtual std::string GetTemplateSection(const std::string& name);
  virtual void CopyLoginImages();
  virtual void RenderCurrentPage();
  // Site files that follow template settings: the lightbox scripts of
  // SLIDESHOWLBOX_SCHEMA_JQUERY, the timeline files of TIMELINE_SCHEMA and the
  // captcha size picture of CAPTCHASIZE.
  virtual void InstallLightboxScripts(TWebIni& settings);
  virtual void CopyTimelineFiles(const TWebIni& settings);
  virtual void CopyCaptchaSizeImage(const TWebIni& settings);

  // The site back-end.
  virtual void WriteAdminScripts();

  // Publishing.
  virtual void ShowUploadDialog(bool autoStart);

  // Templates and styles: the defaults forward to templateServices()
  // (site/core/ports/template_services.h); LoadTemplateStyles is the page
  // editor's (no default).
  virtual void ApplyTemplate(bool flag);
  virtual void ShowTemplateCaption();
  virtual void LoadTemplateThumbnail();
  virtual void LoadTemplateStyles();
  // Makes the template and style the project's: single names with a site.ini,
  // else the default template with a message; the project's copy is renewed.
  virtual void InstallTemplate(TWebIni& settings, const std::string& templateId, const std::string& styleId);
  virtual void RegenerateTemplateList(const TemplateListOptions& options);

  // The main window: browse view, page editor, status bar and its progress bar,
  // and the page area that shows the build progress.
  virtual void ReloadBrowsePage();
  virtual void ShowCurrentBrowsePage();
  virtual void RefreshPageEditor();
  virtual void UpdateEditorLayout();
  virtual void ShowStatus(int panel, const std::string& text);
  virtual void SetMainProgress(int position);
  virtual void StepMainProgress(int step);
  virtual void SetMainProgressMax(int maximum);
  virtual void AttachProgressPanel(BuildProgress& progress);
  virtual void DetachProgressPanel(BuildProgress& progress);
  // The browse-mode view reads its settings for the project and template folders.
  virtual void LoadBrowseModeSettings(const std::string& projectFolder, const std::string& templateFolder);

 protected:
  // Says once per service name, on stderr, that the service is not built.
  static void NotBuilt(const char* service);
};

BuildServices& buildServices();
BuildServices* setBuildServices(BuildServices* services);  // nullptr: back to the defaults

}  // namespace vlm
