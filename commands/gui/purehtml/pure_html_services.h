// The page view's questions the page editor commands answer: the body of a
// page edited as HTML for the browser's editor, its pictures and its save, and the
// advanced page settings a page's link asks for. Other questions go to the
// services installed before.
#pragma once
#include "shell/core/pageview/page_view_services_chain.h"

namespace vlm {

class PureHtmlPageServices : public ChainedPageViewServices {
 public:
  using ChainedPageViewServices::ChainedPageViewServices;

  // Path is the page's own generated file (the page view checked it).
  void SavePureHtmlFromBrowser(int pageId, const std::string& path, const std::string& html) override;
  std::string InsertPictureIntoPureHtmlPage(bool pageAtRoot) override;
  std::string ExtractPageBody(const std::string& text) override;
  std::string MapRvtsClasses(const std::string& html) override;
  void OpenAdvancedPageSettings() override;
};

}  // namespace vlm
