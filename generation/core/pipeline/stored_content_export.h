// Content a widget keeps outside the page text (a hidden layer's, a
// randomizer entry's) is a page document of its own; it is exported as the
// page that shows it would export it.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class TWebIni;

// The page that shows the content.
struct ContentPage {
  std::string folder;  // below web/, ending in "/"; "" in the site root
  int charset = 0;
};

struct ContentExport {
  bool ok = false;
  std::string html;                         // the whole exported page
  std::string message;                      // why it failed
  std::vector<std::string> pageRules = {};  // rules the writers left for the page's style sheet
};

ContentExport ExportContentDocument(const TWebIni& settings, const std::string& storedDocument,
                                    const ContentPage& page);
// ExportContentDocument, the exported page (with Trailer after it) written to File.
ContentExport ExportContentToFile(const TWebIni& settings, const std::string& storedDocument, const ContentPage& page,
                                  const std::string& file, const std::string& trailer = "");

}  // namespace vlm
