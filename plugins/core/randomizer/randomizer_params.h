// A randomizer's settings as its marker (or an area's settings file) keeps
// them, its entries' files in the project's randomizer/ folder, and the
// entries file the build reads, made from the entries' exported pages.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct RandomizerEntry {
  std::string name;     // lower-case letters, digits and "_"
  std::string link;     // an area entry's language, category or menu page; "" for plugins
  std::string classes;  // the tooltip classes its page uses
};

struct RandomizerSettings {
  std::string identifier;  // a plugin's number or an area's name; "0" for a new plugin
  std::vector<RandomizerEntry> entries;
  int type = 0;             // 0 random entry, 1 loop through all, 2 no multiple entries
  std::string delay = "5";  // seconds, for the loop
};

RandomizerSettings ReadRandomizerParams(const std::string& params);

// What a user typed, made an entry name: lower case, blanks to "_", only
// letters, digits and "_" kept.
std::string RandomizerEntryName(const std::string& typed);

// randomizer/<id>_<name> + extension (".rvf", ".html").
std::string RandomizerEntryFile(const std::string& projectFolder, const std::string& identifier,
                                const std::string& name, const std::string& extension);

struct RandomizerFileText {
  std::string text;
  bool needsFlash = false, needsTooltips = false, needsFramed = false;
  // An entry runs start-up scripts (its head's required scripts or a ready
  // handler), or holds vertical tabs.
  bool usesJquery = false, usesVtabs = false;
};
// The entries file from the entries' exported pages (read from their
// .html files); AreaStyle wraps each entry of an area in its box.
RandomizerFileText BuildRandomizerFileText(const RandomizerSettings& settings, const std::string& projectFolder,
                                           bool utf8, const std::string& areaStyle);

// The marker text ("%RANDOMIZER&type=PLUGIN&…&%") with the page features
// the entries file needs.
std::string RandomizerParamsText(const RandomizerSettings& settings, const RandomizerFileText& file);

}  // namespace vlm
