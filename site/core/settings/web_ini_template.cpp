// Values the project settings derive from the template: its folders, the
// project's own copy of it, the float-login definition and the background.
#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/web/css_body_rule.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The project gets its own copy of the template the first time it is opened;
// the template's pictures go into the site, as their pages show them.
void CopyTemplateIntoProject(const std::string& source, const std::string& projectTemplate,
                             const std::string& userTemplate, const std::string& siteImages) {
  EnsureFolder(projectTemplate);
  CopyFolder(source, projectTemplate, false, "*.*");
  if (PathExists(projectTemplate + "images/")) {
    EnsureFolder(siteImages);
    CopyFolder(projectTemplate + "images/", siteImages, false, "*.*");
  }
  // The .def copies are taken before the loop below brings in the user's sheets, so they hold the
  // template's own text. Taken after it, they would hold the user's styles instead.
  CopyFileTo(projectTemplate + "styles.css", projectTemplate + "styles.def");
  CopyFileTo(projectTemplate + "noframes.html", projectTemplate + "noframes.def");
  CopyFileTo(projectTemplate + "textstyles.css", projectTemplate + "textstyles.def");
  for (const char* name : {"styles.css", "textstyles.css"}) {
    // A sheet found in the user folder replaces the template's and then leaves that folder; where
    // there is none, the template's sheet stays in use.
    if (PathExists(userTemplate + name)) {
      CopyFileTo(userTemplate + name, projectTemplate + name);
      DeleteFiles(userTemplate + name);
    }
  }
}

}  // namespace

// The three folders are set on every call, whether or not a copy follows, because other code reads
// them. Each ends in "/", so file names can be appended directly.
void TWebIni::SetTemplateValues() {
  templateSourceFolder = ProgramFolder() + "webtemplates/" + WEBDEFTEMPLATE + "/" + WEBDEFTEMPLATESTYLE + "/";
  projectTemplateFolder = projectFolder_ + "template/";
  userTemplateFolder = projectFolder_ + "template_user/";
  bool usable = IsSingleEntryName(WEBDEFTEMPLATE) && IsSingleEntryName(WEBDEFTEMPLATESTYLE);
  // The site.ini in the project's template folder marks the copy as made: once it is there, later
  // calls leave the project's files alone. Both names become parts of a path, so nothing is copied
  // unless each passes as a single folder name.
  if (usable && !PathExists(projectTemplateFolder + "site.ini") && PathExists(templateSourceFolder + "site.ini")) {
    CopyTemplateIntoProject(templateSourceFolder, projectTemplateFolder, userTemplateFolder,
                            projectFolder_ + "web/images/");
    // Rebuilt only right after a copy; otherwise the list keeps the value it already had.
    EDITABLEIMAGES = TemplateImageMaps(projectTemplateFolder + "images/");
  }
}

std::string TemplateImageMaps(const std::string& imagesFolder) {
  std::string names;
  // Every name is followed by "|", the last one too: a.map and b.map give "a.map|b.map|", and a
  // folder without maps gives an empty string.
  for (const std::string& name : SplitTextLines(ListFiles(imagesFolder + "*.map", false, ""))) names += name + "|";
  return names;
}

void TWebIni::SetFloatLoginDefinition() {
  // Cleared first, so a name that is refused leaves an empty definition and not the one of the
  // login template used before.
  floatLoginDefinition.clear();
  if (IsSingleEntryName(TEMPLATE_LOGIN_TEMPLATE))
    floatLoginDefinition =
        LoadTextFile(ProgramFolder() + "webtemplates/___shared/float/" + TEMPLATE_LOGIN_TEMPLATE + ".ini");
}

void TWebIni::SetTemplateBackground() {
  TEMPLATE_BACKGROUNDTAG.clear();
  const std::string textStyles = projectTemplateFolder + "textstyles.css";
  // Without textstyles.css the tag stays empty, and styles.css is not looked at either.
  if (!PathExists(textStyles)) return;
  std::string mainArea = ExtractBetween(LoadTextFile(projectTemplateFolder + "styles.css"), "#xm1", "}");
  // The "background" declaration in the #xm1 rule wins; the body rule of textstyles.css counts
  // only when that rule is absent or sets no background.
  std::string found = ExtractBetweenWithMarkers(mainArea, "background", ";", true);
  if (found.empty()) found = ReadCssBodyRule(textStyles);
  // Read and written again, so the tag has the program's own form whatever
  // the template's author wrote.
  TCssBgStyle bg;
  ParseCssBackground(found, bg, false);
  // Of the attachment only one distinction is passed on: exactly "fixed" or anything else.
  TEMPLATE_BACKGROUNDTAG = BuildCssBackground(bg.Color, bg.Image, bg.Repeat, bg.Position, bg.Origin, bg.Size, bg.Alpha,
                                              bg.Attachment == "fixed", false);
}

}  // namespace vlm
