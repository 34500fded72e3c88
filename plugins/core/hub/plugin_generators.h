// The generators of the plugin kinds, looked up by kind during one page's
// plugin expansion. A kind the hub knows but nobody registered a generator
// for leaves an HTML comment that names it, so the page still builds.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "site/core/pages/page_types.h"

namespace vlm {

class Dataset;

// One page (or fragment) whose plugin markers are expanded.
struct PluginPage {
  Dataset* pageTable = nullptr;   // on the page's record; null for previews
  std::string templateFolder;     // the project's template folder
  std::string currentPageFolder;  // the record's folder, for randomizer entries only
  bool entryFragment = false;     // the text is a randomizer's entry list
  bool templateArea = false;      // the text is a template's editable area
  int charset = 0;
  int pageType = 0;        // W_PAGETYPE; 111 is a language footer
  std::string category;    // W_CATEGORY
  std::string pageFolder;  // below web/, ending in "/"; "" in the site root
  std::string pageFile;
  std::string projectFolder;   // ends in "/"
  std::string pageFolderPath;  // project folder + "web/" + page folder
  std::string suffix;          // appended to most markers for this expansion

  bool Footer() const { return pageType == page_type::kFooter; }
  bool Root() const { return pageFolder.empty(); }
};

// What a generator gets besides its marker text.
struct PluginCall {
  const PluginPage& page;
  int rssCounter = 1;          // the RSS widgets met so far on the page, from 1
  bool protectedPage = false;  // W_PROTECT of the page record
  std::string pollFolder{};    // the folder an HTML poll writes next to
};

struct PluginOutput {
  std::string html{};
  std::string css{};     // a kind's CSS text or style block
  std::string script{};  // a kind's script text
  // Randomizers only: what the page needs for them.
  bool needsSwfObject = false;
  bool needsTooltips = false;
  std::string tooltipClasses{};  // entries separated by "@"
};

using PluginGenerator = std::function<PluginOutput(const std::string& marker, const PluginCall& call)>;

class PluginGenerators {
 public:
  // Kind in any case; a later registration replaces an earlier one.
  void Add(const std::string& kind, PluginGenerator generator);
  const PluginGenerator* Find(const std::string& kind) const;

 private:
  std::map<std::string, PluginGenerator> byKind_;  // lower-case kinds
};

// The comment left for a kind whose generator is missing.
std::string MissingGeneratorComment(const std::string& kind);

}  // namespace vlm
