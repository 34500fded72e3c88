// Writing a randomizer: each entry's exported page beside its document in
// randomizer/, and the entries file of web/rnd/ the build reads, made from
// those pages, with the page features it needs noted in the project.
#pragma once
#include <string>

#include "generation/core/pipeline/stored_content_export.h"
#include "plugins/core/randomizer/randomizer_params.h"

namespace vlm {

class TWebIni;

// The page an entry is exported for: an area's entries are written for
// web/rnd/, a plugin's for the page that holds it.
ContentPage RandomizerEntryPage(bool area, const ContentPage& holder);

// Exports a stored entry document to randomizer/<id>_<name>.html.
ContentExport ExportRandomizerEntry(const TWebIni& settings, const std::string& identifier, const std::string& name,
                                    const std::string& storedDocument, const ContentPage& page);

struct RandomizerTarget {
  bool area = false;
  std::string areaStyle;  // the box an area's entries are shown in
  std::string oldParams;  // the settings before the edit
};

// Writes web/rnd/rnd_<id>.html and notes what the site's pages now need
// (scripts of an area's entries, a full rebuild when new features appear);
// the new settings text.
std::string WriteRandomizer(TWebIni& settings, const RandomizerSettings& randomizer, const RandomizerTarget& target);

}  // namespace vlm
