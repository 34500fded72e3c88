// What the hub does with the outputs of each kind after its generator ran:
// CSS and scripts into the page or the footer settings, the HTML adjusted.
#pragma once
#include <string>

#include "plugins/core/hub/plugin_generators.h"

namespace vlm {

class TWebIni;

// What a page collects over its markers for the steps after the last one.
struct PluginPageFlags {
  int rssCounter = 1;
  bool swfObject = false;
  bool tooltips = false;
  bool randomizer = false;
  std::string tooltipClasses;  // "@"-separated
};

struct KindStep {
  std::string& html;  // the whole page
  const PluginPage& page;
  TWebIni* settings;  // null when no project is open
  PluginPageFlags& flags;
  const std::string& chunk;  // the marker as it is replaced, wrapper included
};

// Places Out's CSS and scripts for Kind (lower case) and adjusts its HTML.
void PlaceKindOutputs(const std::string& kind, PluginOutput& out, KindStep& step);

// The map widget's scripts: into "<!--addnew-->"/"<!--addtop-->" when the
// page has them, else into the head, and its start-up call once.
void PlaceMapScript(std::string& html, std::string script);

}  // namespace vlm
