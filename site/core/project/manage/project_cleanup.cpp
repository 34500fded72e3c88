/*
 * Readies a project for a fresh build: deletes generated files, empties lists in the settings
 * object, fetches the shared scripts and brings the title picture's stored size in line with the
 * real one. Two of the public functions change the settings object and guard one-time work with a
 * flag in it, so that work is repeated for an object whose flag is not set. The third only reads
 * the settings and writes its result to template_user/user.ini.
 */
#include "site/core/project/manage/project_cleanup.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/newsletter_macros.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

void DeleteFolderIfReal(const std::string& folder) {
  if (IsRealFolder(folder)) DeleteFolder(folder, true, true);
}

void RemoveOlderGenerationFiles(const std::string& project) {
  for (const char* name : {"Adressen.dat", "Products.dat", "sp.zip", "framedt.ini"}) DeleteFiles(project + name);
  for (const char* folder : {"RegKeys/", "ppages/", "cpages/", "prodimages/"}) DeleteFolderIfReal(project + folder);
  CleanFolder(project + "images/", "slideshowobject*.gif");
  for (const char* mask : {"*.db", "*.mb", "*.xg*", "*.yg*", "*.px", "*.fld", "*.cma", "*.cmp"})
    CleanFolder(project, mask);
}

// The section with IMAGEHEIGHT and IMAGEWIDTH set to the size; "" when they
// already match.
std::string ResizedSection(const std::string& section, int width, int height) {
  auto lines = SplitTextLines(section);
  // Both sizes are compared as text, so a stored "080" does not match a height of 80 and is
  // rewritten as "80".
  if (GetListValue(lines, "IMAGEHEIGHT") == std::to_string(height) &&
      GetListValue(lines, "IMAGEWIDTH") == std::to_string(width))
    return {};
  SetListValue(lines, "IMAGEHEIGHT", std::to_string(height));
  SetListValue(lines, "IMAGEWIDTH", std::to_string(width));
  return JoinTextLines(lines);
}

}  // namespace

void CopySharedJQueryOnce(TWebIni& settings) {
  if (settings.JQUERY_CHECK) return;
  settings.JQUERY_CHECK = true;
  const std::string shared = ProgramFolder() + "webtemplates/___shared/";
  for (const char* name : {"jquery.js", "jquery_utils.js"})
    CopyFileIfChanged(shared + name, settings.ProjectFolder() + "web/" + name);
  buildServices().ShowTemplateCaption();
}

void ResetGeneratedState(TWebIni& settings) {
  // The names below are appended straight to this text, so it has to end with "/".
  const std::string project = settings.ProjectFolder();
  DeleteFiles(project + "optimization.txt");
  settings.NEWSLETTER_MACROS = PruneNewsletterMacros(settings.NEWSLETTER_MACROS, project);
  settings.REQUEST_MACROS.clear();
  settings.EAREA_MACROS.clear();
  settings.LOGIN_FORMS.clear();
  CleanFolder(project, "*_sitemap.txt");
  DeleteFiles(project + "sitemap.txt");
  DeleteFiles(project + "sitemap.ini");
  // The last argument is false here, unlike in DeleteFolderIfReal: tempdoc/ is emptied but stays.
  if (IsRealFolder(project + "tempdoc/")) DeleteFolder(project + "tempdoc/", true, false);
  // The flag is set after the removal, so a removal that throws is tried again on the next call.
  if (!settings.V4CLEANUP) {
    RemoveOlderGenerationFiles(project);
    settings.V4CLEANUP = true;
  }
}

void RemeasureTitleImages(const TWebIni& settings) {
  if (settings.TEMPLATETEXTSITENAME || settings.WEBTEMPLATE_ART) return;
  auto& services = buildServices();
  const std::string first = services.GetTemplateSection("COMPANYTITLEIMAGE");
  const std::string second = services.GetTemplateSection("COMPANYTITLEIMAGE2");
  // The name is lowercased before the lookup: "Logo.GIF" is searched as "logo.gif", which a
  // case-sensitive file system finds only under that spelling.
  const std::string picture =
      settings.ProjectFolder() + "template/images/" + LowerAscii(GetTextValue(first, "BACKIMAGEPATH"));
  // Without a name the path would be the images folder itself, which exists, so the empty name is
  // tested first.
  if (GetTextValue(first, "BACKIMAGEPATH").empty() || !PathExists(picture)) return;
  int width = 0, height = 0;
  if (!imageFactoryServices().PictureSize(picture, width, height)) return;
  const std::string userIni = settings.ProjectFolder() + "template_user/user.ini";
  // Both sections receive the size of the first one's picture; a BACKIMAGEPATH in the second is
  // not consulted.
  const std::pair<const char*, const std::string*> sections[] = {{"COMPANYTITLEIMAGE", &first},
                                                                 {"COMPANYTITLEIMAGE2", &second}};
  for (const auto& [name, text] : sections) {
    // A section the template lacks is passed over; otherwise it would be written with nothing but
    // the two sizes.
    const std::string resized = text->empty() ? std::string() : ResizedSection(*text, width, height);
    if (resized.empty()) continue;
    EnsureFolder(settings.ProjectFolder() + "template_user/");
    WriteFileSection(userIni, name, resized);
  }
}

}  // namespace vlm
