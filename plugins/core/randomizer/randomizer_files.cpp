#include "plugins/core/randomizer/randomizer_files.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "generation/core/wrappers/relative_paths.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "plugins/core/widgets/marker_params.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

bool WasOn(const std::string& params, const char* key) { return ParseBoolExpr(MarkerParam(params, key, "false")); }

}  // namespace

ContentPage RandomizerEntryPage(bool area, const ContentPage& holder) {
  return area ? ContentPage{"rnd/", holder.charset} : holder;
}

ContentExport ExportRandomizerEntry(const TWebIni& settings, const std::string& identifier, const std::string& name,
                                    const std::string& storedDocument, const ContentPage& page) {
  return ExportContentToFile(settings, storedDocument, page,
                             RandomizerEntryFile(settings.ProjectFolder(), identifier, name, ".html"));
}

std::string WriteRandomizer(TWebIni& settings, const RandomizerSettings& randomizer, const RandomizerTarget& target) {
  const std::string project = settings.ProjectFolder();
  // A template that draws its own area boxes gets the entries bare.
  const std::string boxStyle = settings.WEBTEMPLATE_ART ? std::string() : target.areaStyle;
  RandomizerFileText file = BuildRandomizerFileText(randomizer, project, settings.UNICODE2, boxStyle);
  if (target.area) {
    // An area's entries land in pages of any folder: their addresses lead
    // from web/rnd/, where they were exported.
    file.text = RelocateRelativePaths(file.text, "../rnd/", true, 0);
    settings.INCLUDE_JQUERY = file.usesJquery;
    settings.INCLUDE_VTABS = file.usesVtabs;
    settings.EAREAUSETOOLTIP = file.needsTooltips;
    settings.REFRESHALL = true;
  }
  const std::string path = RandomizerFilePath(project, randomizer.identifier);
  const bool newFeature = (file.needsFlash && !WasOn(target.oldParams, "flash_on")) ||
                          (file.needsTooltips && !WasOn(target.oldParams, "overlib_on")) ||
                          (file.needsFramed && !WasOn(target.oldParams, "framedtable_on"));
  if (newFeature || (target.area && !IsFile(path))) settings.REFRESHALL = true;
  // An unchanged file keeps its time, so it is not uploaded again; a failed
  // write says why itself.
  try {
    EnsureFolder(project + "web/rnd/");
  } catch (const std::exception&) {
    // the write below fails and says so
  }
  SaveTextFileIfChanged(path, file.text, false);
  return RandomizerParamsText(randomizer, file);
}

}  // namespace vlm
