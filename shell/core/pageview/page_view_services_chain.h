// Page view services of one later subsystem that answer their own questions
// and hand every other one to the services installed before them, so that
// the page editor commands and the plugins can each install theirs. A new
// question added to PageViewServices gets its forwarder here too.
#pragma once
#include <string>

#include "shell/core/pageview/page_view_services.h"

namespace vlm {

class ChainedPageViewServices : public PageViewServices {
 public:
  // Next is the services installed before (pageViewServices() at the time);
  // it must outlive this object.
  explicit ChainedPageViewServices(PageViewServices& next) : next_(next) {}

  void SavePureHtmlFromBrowser(int pageId, const std::string& path, const std::string& html) override {
    next_.SavePureHtmlFromBrowser(pageId, path, html);
  }
  std::string InsertPictureIntoPureHtmlPage(bool pageAtRoot) override {
    return next_.InsertPictureIntoPureHtmlPage(pageAtRoot);
  }
  std::string ExtractPageBody(const std::string& text) override { return next_.ExtractPageBody(text); }
  std::string MapRvtsClasses(const std::string& html) override { return next_.MapRvtsClasses(html); }
  std::string RssPhpToScript(const std::string& text) override { return next_.RssPhpToScript(text); }
  std::string PickRandomizerEntry(const std::string& area, const std::string& language, const std::string& category,
                                  const std::string& pageKey, std::string& css, bool& needsSwfObject) override {
    return next_.PickRandomizerEntry(area, language, category, pageKey, css, needsSwfObject);
  }
  void EditAreaRandomizer(const std::string& request) override { next_.EditAreaRandomizer(request); }
  void OpenAdvancedPageSettings() override { next_.OpenAdvancedPageSettings(); }

 private:
  PageViewServices& next_;
};

}  // namespace vlm
