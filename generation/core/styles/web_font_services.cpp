/*
 * Connects the project's list of used web fonts with font files, the stylesheet and the font
 * look-up. RefreshProjectFonts has the site CSS written anew, which recomputes the list, and on a
 * change swaps the registered fonts through the project services. WebFontProjectServices does the
 * registering and remembers the folder it loaded from, because unloading is told the fonts but not
 * the project.
 */
#include "generation/core/styles/web_font_services.h"

#include <filesystem>

#include "content/core/export/export_context.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/engine/template_files.h"
#include "imaging/core/canvas/private_fonts.h"
#include "site/core/settings/web_ini.h"
#include "generation/core/styles/font_family_list.h"
#include "generation/core/styles/google_fonts.h"
#include "generation/core/styles/project_css.h"
#include "generation/core/styles/text_styles_css.h"

namespace vlm {

std::vector<std::string> ProjectFontFiles(const std::string& projectFolder, std::string_view usedFonts) {
  std::vector<std::string> fields;
  SplitToList('|', usedFonts, fields);
  std::vector<std::string> files;
  for (const std::string& field : fields) {
    // "Open+Sans" names the file fonts/OpenSans.ttf.
    const std::string name = ReplaceAll(field, "+", "");
    // A downloaded template's settings must not name files outside fonts/.
    if (!IsSingleEntryName(name)) continue;
    const std::string file = IncludeTrailingSlash(projectFolder) + "fonts/" + name + ".ttf";
    // With the error code a path that cannot be checked counts as missing instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) files.push_back(file);
  }
  return files;
}

bool RefreshProjectFonts(TWebIni& settings) {
  const std::string old = settings.CSS_USEDGOOGLEFONTS;
  // Emptied so that the list holds just what WriteSiteCss finds in use now. The old value is kept
  // for the comparison and for unloading.
  settings.CSS_USEDGOOGLEFONTS.clear();
  TProjectCss(settings).WriteSiteCss(settings.projectTemplateFolder, false);
  if (settings.CSS_USEDGOOGLEFONTS == old) return false;
  // Unloading must come first, since loading sets the folder in which the old fonts are looked up.
  projectServices().UnloadProjectFonts(old);
  projectServices().LoadProjectFonts(settings.CSS_USEDGOOGLEFONTS, settings.ProjectFolder());
  return true;
}

void InstallWebFontStack(ExportContext& context, const std::string& programFolder) {
  // The folder is worked out once and copied into the function, which may therefore outlive this
  // call.
  const std::string googleFolder = SharedTemplateFolder(IncludeTrailingSlash(programFolder));
  context.webFontStack = [googleFolder](const std::string& name) { return GoogleFontStack(name, googleFolder); };
}

void WebFontProjectServices::WriteTextStylesCss(const std::string& projectFolder) {
  const std::string folder = IncludeTrailingSlash(projectFolder);
  // The vlm:: prefix is needed: inside the class the plain name finds this one-argument member,
  // which hides the free function. CssFamilyToFontName below needs it for the same reason.
  vlm::WriteTextStylesCss(folder, LoadTextFile(folder + "web/documents/textstyles_nf.css"));
}

void WebFontProjectServices::LoadProjectFonts(const std::string& usedFonts, const std::string& projectFolder) {
  fontsProject_ = projectFolder;
  for (const std::string& file : ProjectFontFiles(projectFolder, usedFonts)) AddPrivateFont(file);
}

void WebFontProjectServices::UnloadProjectFonts(const std::string& usedFonts) {
  for (const std::string& file : ProjectFontFiles(fontsProject_, usedFonts)) RemovePrivateFont(file);
}

void WebFontProjectServices::ClearOnlineFontCache() { GoogleFontList().clear(); }

std::string WebFontProjectServices::CssFamilyToFontName(const std::string& family) {
  TWEbFonts::LoadGoogleFonts(SharedTemplateFolder(ProgramFolder()));
  return vlm::CssFamilyToFontName(family, true);
}

}  // namespace vlm
