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

  // The page editor: the accordion toggle script of table blocks fixed for
  // the page, and the table-block kinds the page uses noted for the build.
  virtual std::string FixToggleScript(int pageType, int pageId, const std::string& html) { return html; }
  virtual void DetectUsedBlocks(const std::string& html) {}

  // Plugins: slideshows, image-map slideshows and Flash media links.
  struct MediaFolders {
    std::string projectFolder, templateFolder, programFolder;
  };
  virtual std::string AddSlideshowScripts(const std::string& html, const MediaFolders& folders, int pageType,
                                          const std::string& pageFolder) {
    return html;
  }
  virtual std::string ExpandSlideshows(int fragmentMode, bool footer, const std::string& html,
                                       const MediaFolders& folders) {
    return html;
  }
  virtual std::string BuildMapSlideshows(const std::string& html, const MediaFolders& folders) { return html; }
  virtual std::string ExpandMediaLinks(const std::string& html, const MediaFolders& folders,
                                       const std::string& pageFolder, int pageType) {
    return html;
  }
  virtual std::string InsertSwfObjectScript(const std::string& html, const MediaFolders& folders, bool rootPage) {
    return html;
  }

  // The site back-end: the PHP array text of a language's site-search
  // labels; the English labels until it is installed.
  virtual std::string BuildSearchLangArray(const std::string& language, int charset);
};

OutsideServices& outsideServices();
// nullptr puts the defaults back; returns the services installed before.
OutsideServices* setOutsideServices(OutsideServices* services);

}  // namespace vlm
