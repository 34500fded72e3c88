/*
 * Turns the open project into a series of sample sites by pushing one template style after another
 * through it. BuildTemplateSampleSites installs a style into the project, and BuildSampleSite then
 * applies it, builds web/, copies the result below SampleSitesRoot and strips the copy. All styles
 * pass through the same project folder and the same settings object, so they are built strictly
 * one after the other, and each pass has to clear what the previous one left.
 */
#include "templates/core/apply/sample_sites.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/apply/apply_template.h"
#include "templates/core/download/template_download.h"
#include "templates/core/install/template_installation.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

constexpr int kStylesPerTemplate = 10;

// Files of the site that belong to the project, not to the template.
constexpr const char* kProjectFiles[] = {"jquery.js",
                                         "sitemap.php",
                                         "nf.html",
                                         "ca.css",
                                         "svg.js",
                                         "HTMLCODE.jpg",
                                         "63.html",
                                         "44.html",
                                         "60.html",
                                         "59.html",
                                         "43.html",
                                         "51.html",
                                         "40.html",
                                         "47.html",
                                         "62.html",
                                         "i.html",
                                         "documents/rss.xls",
                                         "documents/55.html",
                                         "documents/56.html",
                                         "documents/poll.css",
                                         "documents/print.css",
                                         "documents/counter.php",
                                         "documents/utils.php",
                                         "documents/vlm_store.php",
                                         "documents/vlm_page.php",
                                         "documents/vlm_posts.php",
                                         "documents/vlm_entries.php",
                                         "documents/vlm_users.php",
                                         "documents/vlm_login_limits.php",
                                         "documents/ca_sections.php",
                                         "documents/vlm_areas.php",
                                         "documents/centraladmin.php",
                                         "documents/rss.css",
                                         "documents/ca.js",
                                         "documents/ca.css",
                                         "documents/textstyles.css",
                                         "documents/textstyles_in.css",
                                         "documents/HTMLCODE.jpg",
                                         "documents/globe.png",
                                         "documents/flag_32.png",
                                         "images/arrows.png",
                                         "images/arrows.jpg",
                                         "images/arrows.gif",
                                         "images/cti_0.map",
                                         "images/cti_0.src",
                                         "images/cti_1.map",
                                         "images/cti_1.src",
                                         "images/cti_2.map",
                                         "images/cti_2.src"};

// Expects the style to be installed already and the settings to name it, since the target path is
// made from them: template T5 in style v3 goes to T5/v3/nf/ below the root.
void BuildSampleSite(TProject& project) {
  TWebIni& settings = *project.settings;
  const std::string target = SampleSitesRoot() + settings.WEBDEFTEMPLATE + "/" + settings.WEBDEFTEMPLATESTYLE + "/nf/";
  // Buttons and pictures are cleared because web/ still holds those of the style built before, and
  // they would otherwise be copied into this sample too.
  ApplyTemplate({.deleteButtons = true, .deleteSpecialScripts = false, .cleanImages = true, .ensureDownloaded = true});
  settings.REFRESHTITELFONT = true;
  if (project.webModule) project.webModule->BuildSite({});
  buildServices().WriteAdminScripts();
  EnsureFolder(target);
  CopyFolder(project.folder + "web/", target, false, "*.*");
  StripSampleSite(target);
  // StripSampleSite has just removed the whole vlm_data/ folder from the copy, so the folder is
  // made again and gets menu.php alone. Copying the file before the stripping would lose it.
  EnsureFolder(target + "vlm_data/");
  CopyFileTo(project.folder + "web/vlm_data/menu.php", target + "vlm_data/menu.php");
}

}  // namespace

std::string SampleSitesRoot() {
  // The whole content of the file is taken as one path, with surrounding blanks and line ends
  // trimmed. A file with only blanks counts as none, so the sites/ folder is used. In both cases
  // the result ends in a slash, which BuildSampleSite relies on when it appends the template name.
  const std::string location = ProgramFolder() + "batch_location.txt";
  const std::string root = IsFile(location) ? Trim(LoadTextFile(location)) : "";
  return root.empty() ? ProgramFolder() + "sites/" : IncludeTrailingSlash(ToSlashPath(root));
}

// Deletes below the given folder without asking, so it must be given the copy and not the
// project's own web/ folder, whose vlm_data/ would go as well. The path needs its trailing slash.
void StripSampleSite(const std::string& target) {
  for (const char* folder : {"vlm_data/", "innovaeditor/", "extimages/", "extdocs/", "js/"})
    DeleteFolder(target + folder, true, true);
  for (const char* file : kProjectFiles) DeleteFiles(target + file);
  // The underscore after the digit matters: cti_0_2.png is removed, while cti_0.png stays in the
  // sample.
  for (const char* mask : {"cti_0_*.jpg", "cti_0_*.png", "cti_1_*.jpg", "cti_1_*.png", "cti_2_*.jpg", "cti_2_*.png",
                           "t1*.gif", "t2*.gif", "t3*.gif"})
    CleanFolder(target + "images/", mask);
}

int BuildTemplateSampleSites() {
  TProject* project = Project();
  if (!project || !project->settings) return 0;
  TWebIni& settings = *project->settings;
  int built = 0;
  // Only the first field of a line is used. A blank line gives an empty name, and the inner loop
  // then ends before its first pass.
  for (const std::string& line : SplitTextLines(LoadTextFile(TemplateStoreFolder() + "webtemplates_batch.txt"))) {
    const std::string templateName = Trim(GetField(line, 1));
    for (int i = 1; i <= kStylesPerTemplate && !templateName.empty(); ++i) {
      // Fresh copies are made for each pass, so nothing the download call does to its arguments
      // can reach templateName or the next style.
      std::string t = templateName, style = "v" + std::to_string(i), folder;
      EnsureTemplateDownloaded(nullptr, false, t, style, folder);
      // A missing style is skipped rather than ending the loop: when a template has no v4, v5 is
      // still tried. Such styles are not counted.
      if (folder.empty() || !IsFile(folder + "site.ini")) continue;
      InstallTemplate(settings, project->folder, t, style, true, false);
      buildServices().LoadTemplateStyles();
      // Set after InstallTemplate, which receives the same settings, so that the value holds for
      // the build whatever the installation put there.
      settings.SPACESAVINGMENUS = false;
      BuildSampleSite(*project);
      ++built;
    }
  }
  return built;
}

}  // namespace vlm
