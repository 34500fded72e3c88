// Template editing's answers to the ports of the site model and of page
// generation, installed by the program and the tools for as long as a
// TemplatePorts object lives.
#pragma once
#include <memory>

#include "generation/core/outside_services_chain.h"
#include "generation/core/styles/web_font_services.h"
#include "site/core/ports/editing_services.h"
#include "site/core/ports/template_services.h"

namespace vlm {

class StoreTemplateServices : public TemplateServices {
 public:
  // A style that is not in the store installs the default template, with a message.
  void InstallTemplate(TWebIni& settings, const std::string& templateId, const std::string& styleId) override;
  // A Full Build's preparation: special scripts deleted, buttons with deleteButtons.
  void ApplyTemplate(bool deleteButtons) override;
  void ShowTemplateCaption() override;
  void LoadTemplateThumbnail() override;
  void RegenerateTemplateList(const TemplateListOptions& options) override;
};

// Page generation's project services with the template store's share: the
// menu options entry of a template style and the project's tooltip styles.
class TemplateProjectServices : public WebFontProjectServices {
 public:
  std::string GetTemplateMenuOptions(const std::string& templateName, const std::string& styleName) override;
  void BuildTooltipStylesCss(TWeb_Module& module, const std::string& projectFolder) override;
};

// Template editing's share of the page operations' services.
class TemplateEditingServices : public EditingServices {
 public:
  void RenameCategoryBanner(const std::string& language, const std::string& oldMenu, const std::string& newMenu,
                            const std::string& newText) override;
};

// Template editing's answers to page generation: title pictures, headlines
// and banner placeholders, and the tooltip scripts; every other question
// goes to the services installed before.
class TemplateOutsideServices : public ChainedOutsideServices {
 public:
  using ChainedOutsideServices::ChainedOutsideServices;
  std::string GetHeadlineImagePath(const std::string& language, const std::string& category) override;
  void RenderHeadlineImage(const std::string& category, const std::string& language) override;
  void RegenerateBannerImages(bool force) override;
  std::string MakeTooltipScript(const std::string& styleName) override;
  std::vector<std::string> TooltipStyleNames(const std::string& projectFolder) override;
  std::string PrepareCategoryTitleImages(const std::string& category, int index) override;
  std::string ApplyCategoryTitleImages(const std::string& html, const std::string& category, int id) override;
  std::string ApplyMenuTitleImages(const std::string& html, const std::string& category, int index,
                                   std::string& imageUrl) override;
  std::string ReplaceBannerTokens(const std::string& html, const std::string& category, const std::string& language,
                                  const std::string& wideLanguage) override;
};

// The status bar's template caption of the open project: its name in upper
// case, template and style, " COLL" for space-saving menus and the version.
std::string TemplateCaption();

// Installs the template services for its lifetime: after page generation's
// (whose project services these extend) and after the other outside
// services (to which these pass the questions they do not answer).
class TemplatePorts {
 public:
  TemplatePorts();
  ~TemplatePorts();
  TemplatePorts(const TemplatePorts&) = delete;
  TemplatePorts& operator=(const TemplatePorts&) = delete;

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace vlm
