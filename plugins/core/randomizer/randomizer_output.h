// A randomizer's entries in a page: the entries file a randomizer's editor
// writes to web/rnd/rnd_<id>.html, and what a page gets from it at a build
// (every entry of a plugin, the linked entries of a template area), in
// browse mode (one entry picked at random) and in the editor (the entry
// preselected for the current page).
#pragma once
#include <string>
#include <vector>

namespace vlm {

// web/rnd/rnd_<id>.html of the project.
std::string RandomizerFilePath(const std::string& projectFolder, const std::string& identifier);

// A plugin's identifier is a number ("7"); anything else names an area.
bool IsPluginRandomizerId(const std::string& identifier);

// The entries file taken apart.
struct RandomizerEntries {
  std::vector<std::string> names, links;
  std::string text;  // the whole file, for the entries' bodies
  std::string Body(const std::string& name) const;
};
RandomizerEntries ReadRandomizerEntries(const std::string& fileText);

struct RandomizerRequest {
  std::string params;      // the marker, or the area's settings file
  std::string category;    // the page's category (or language), in UTF-8 as entries are linked
  std::string pageKey;     // "#<W_ID>#<W_PAGETYPE>#" of the page, or ""
  std::string identifier;  // the "&ID=" value, or the area name
  std::string className;   // names the entry containers
  bool rootPage = false;   // the page lies in the site root
  bool fixIframes = true;
};

struct RandomizerOutput {
  std::string html;
  std::string styles;  // the entries' "<zstyle>" blocks, for the page's style block
  bool needsFlash = false;
  bool used = false;
};

// The page's entries of the randomizer: one alone as it is, several in
// hidden containers with the script that shows them. SiteScript looks up a
// site.ini block ("RND_LOOP") of the project's template. Nothing when the
// entries file is missing.
RandomizerOutput BuildRandomizerOutput(const RandomizerRequest& request, const std::string& projectFolder,
                                       const std::string& loopScript);

// One entry of the area picked at random for the page (browse mode).
RandomizerOutput PickRandomizerEntry(const RandomizerRequest& request, const std::string& projectFolder);

// The entry the editor shows first for the page: one linked to the page's
// category (or language) or to the page, else the first entry.
std::string GetLinkedEntryName(const std::string& fileText, const std::string& category, const std::string& pageKey,
                               const std::string& language);

struct RandomizerPageNeeds {
  bool flash = false, tooltips = false, framedTables = false;
  std::string tooltipClasses;
};
// The page-wide features the randomizer's output needs; flags only turn on.
// The tooltip classes are those of the entries linked to Category (UTF-8)
// or to nothing.
void CollectRandomizerOptions(const std::string& params, const std::string& html, const std::string& category,
                              RandomizerPageNeeds& needs);

// "width:W;height:H;overflow: auto;" of an area box; "" for neither.
std::string BuildAreaBoxStyle(const std::string& width, const std::string& height);

}  // namespace vlm
