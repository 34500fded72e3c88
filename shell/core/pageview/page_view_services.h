// What the page view asks of subsystems built later than the shell's page
// view: the page edited as HTML (page editor commands), randomizer areas and
// RSS widgets (plugins), editable images and the template editor (template
// editing) and the advanced page settings. Each
// installs its real services; until then the defaults change nothing: what
// the user asked for says so in a message box, what the program asks for
// itself once on stderr.
#pragma once
#include <string>

namespace vlm {

class PageViewServices {
 public:
  virtual ~PageViewServices() = default;

  // --- The page edited as HTML (page type 2).
  // Saves the HTML the browser's editor posted for page pageId (path is its
  // generated file, already checked by the caller).
  virtual void SavePureHtmlFromBrowser(int pageId, const std::string& path, const std::string& html);
  // Asks for a picture, places it in the site's pictures and answers the
  // script that puts it into the page edited in the browser ("" for none).
  // PageAtRoot: the shown page lies in the web folder itself.
  virtual std::string InsertPictureIntoPureHtmlPage(bool pageAtRoot);
  // The page's body (what lies between "<body…>" and "</body>") and its
  // "rvts" classes mapped to style names, for the content builder.
  virtual std::string ExtractPageBody(const std::string& text);
  virtual std::string MapRvtsClasses(const std::string& html);

  // --- Plugins.
  // The PHP form of RSS widgets turned into their script form.
  virtual std::string RssPhpToScript(const std::string& text);
  // One entry of randomizer area: first by language (empty key), else by
  // category with pageKey; css collects what the entry needs, needsSwfObject
  // says whether it wants the SWF object script. Empty: no entry.
  virtual std::string PickRandomizerEntry(const std::string& area, const std::string& language,
                                          const std::string& category, const std::string& pageKey, std::string& css,
                                          bool& needsSwfObject);
  // The area randomizer editor for a request posted by an area's Edit button.
  virtual void EditAreaRandomizer(const std::string& request);

  // --- The ribbon's editors.
  // The "Page Settings" ribbon page in front with the advanced page settings.
  virtual void OpenAdvancedPageSettings();
};

PageViewServices& pageViewServices();
PageViewServices* setPageViewServices(PageViewServices* services);  // nullptr: back to the defaults

}  // namespace vlm
