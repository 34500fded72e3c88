/*
 * Loads the styles the page editor works with and turns them into the entries of its combos and
 * menus. LoadTemplateStyles first sees to it that a project folder without "textstyles.ini" is
 * filled from the program's library where possible, and only then reads the sheet. Downloading and
 * copying go through templateStyleServices(), which hands out a default object while no other is
 * installed. The menu builders and the CSS line lookup depend on their arguments alone.
 */
#include "editor/core/styles/template_styles.h"

#include "content/core/styles/style_files.h"
#include "editor/core/styles/style_groups.h"
#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/shaping/text_case.h"
#include "site/core/settings/web_ini.h"

namespace vlm::editor {
namespace {

TemplateStyleServices defaultServices;
TemplateStyleServices* installedServices = nullptr;

constexpr int kFixedListStyles = 5;
constexpr int kSquareFrom = 25, kOtherFrom = 43;  // 0-based pictures of the program's strip

// Prepares the library folder first and the project's folder second. A template or style name that
// is not a single entry name ends the work at once, with the settings and both folders unchanged.
void PutTemplateInPlace(TWebIni& settings, const std::string& programFolder) {
  const std::string& templateFolder = settings.projectTemplateFolder;
  // Only single names lead into the program's template library.
  if (!IsSingleEntryName(settings.WEBDEFTEMPLATE) || !IsSingleEntryName(settings.WEBDEFTEMPLATESTYLE)) return;
  const std::string library =
      programFolder + "webtemplates/" + settings.WEBDEFTEMPLATE + "/" + settings.WEBDEFTEMPLATESTYLE + "/";
  if (!IsFile(library + "textstyles.ini")) {
    // The zip is deleted only when UnzipAll reports success; otherwise it stays, and a later load
    // can try it again.
    if (IsFile(library + "template.zip")) {
      if (UnzipAll(true, library + "template.zip", library, "Unpacking template"))
        DeleteFiles(library + "template.zip");
    } else {
      templateStyleServices().EnsureTemplateDownloaded(settings.WEBDEFTEMPLATE, settings.WEBDEFTEMPLATESTYLE);
    }
  }
  // The file itself is the test, because the download's result is not looked at. Without it the
  // copy is skipped and the project's folder is not replaced.
  if (IsFile(library + "textstyles.ini"))
    templateStyleServices().ReplaceTemplateFolder(settings.ProjectFolder(), library, templateFolder);
  // These two steps run even when nothing was copied. They must follow the copy, since DOCTYPE is
  // read from the project's own "site.ini", which the copy may just have brought.
  settings.SetTemplateBackground();
  settings.DOCTYPE = ReadFileSection(templateFolder + "site.ini", "DOCTYPE", true);
}

}  // namespace

// With this default, a library style that has neither "textstyles.ini" nor "template.zip" stays
// missing, and the project's folder is not filled.
bool TemplateStyleServices::EnsureTemplateDownloaded(const std::string&, const std::string&) { return false; }

void TemplateStyleServices::ReplaceTemplateFolder(const std::string&, const std::string& libraryFolder,
                                                  const std::string& templateFolder) {
  // Read before the copy, which can bring a "ca.css" of the library over the project's own.
  const std::string ownCss = LoadTextFile(templateFolder + "ca.css");
  // Kept apart from the text, so that an existing but empty "ca.css" is put back too, while a
  // project without one is not given an empty file.
  const bool hadCss = IsFile(templateFolder + "ca.css");
  EnsureFolder(templateFolder);
  CopyFolder(libraryFolder, templateFolder, false, "*.*");
  if (hadCss) SaveTextFile(templateFolder + "ca.css", ownCss);
}

TemplateStyleServices& templateStyleServices() { return installedServices ? *installedServices : defaultServices; }

// The picture index counts through both strips joined, the template's first, while captions
// restart at 1 in each submenu. With 3 template pictures, program picture 24 becomes "arrows 25"
// with index 27, and program picture 25 becomes "square 1" with index 28.
std::vector<BulletMenuEntry> BulletMenuEntries(int templatePictures, int programPictures) {
  std::vector<BulletMenuEntry> entries;
  for (int i = 0; i < templatePictures; ++i) entries.push_back({"", "template bullet " + std::to_string(i + 1), i});
  for (int i = 0; i < programPictures; ++i) {
    const int from = i >= kOtherFrom ? kOtherFrom : i >= kSquareFrom ? kSquareFrom : 0;
    const std::string submenu = i >= kOtherFrom ? "other" : i >= kSquareFrom ? "square" : "arrows";
    entries.push_back({submenu, submenu + " " + std::to_string(i - from + 1), templatePictures + i});
  }
  return entries;
}

std::vector<ListMenuEntry> ListMenuEntries(const richdoc::StyleSheet& sheet) {
  std::vector<ListMenuEntry> entries;
  // Entries keep the index in the sheet, not the place in the menu: if style 6 is hidden, the
  // entries for 5 and 7 still carry 5 and 7. A sheet with five styles or fewer gives an empty
  // list.
  for (int i = kFixedListStyles; i < static_cast<int>(sheet.listStyles.size()); ++i) {
    const richdoc::ListStyle& list = sheet.listStyles[static_cast<size_t>(i)];
    if (!IsHiddenStyle(list.extraSettings)) entries.push_back({list.styleName, i});
  }
  return entries;
}

// The name may stand anywhere in a line, and the first line holding it decides, even if a later
// one has a value too. For "color" in "color: red;" the value starts at 0 + 5 + 1 = 6 and ends
// before the ";" at 10, giving " red" with its blank.
std::string FindCssLineValue(const std::vector<std::string>& lines, const std::string& name) {
  const std::string lowerName = LowerAscii(name);
  for (const std::string& line : lines) {
    const size_t at = LowerAscii(line).find(lowerName);
    if (at == std::string::npos) continue;
    const size_t from = at + name.size() + 1;
    const size_t end = line.find(';', from);
    // A name at the very end of a line puts the start past the line's size; returning here keeps
    // substr from throwing.
    if (from > line.size() || end == std::string::npos) return "";
    return line.substr(from, end - from);
  }
  return "";
}

TemplateStyles LoadTemplateStyles(TWebIni& settings, const std::string& programFolder) {
  const std::string& templateFolder = settings.projectTemplateFolder;
  if (!IsFile(templateFolder + "textstyles.ini")) PutTemplateInPlace(settings, programFolder);
  // Fonts a template once carried are served from the shared folder.
  if (IsRealFolder(templateFolder + "fonts")) DeleteFolder(templateFolder + "fonts/", true, true);

  // LoadSiteStyleSheet receives this by pointer, so the combo entries can only be built after that
  // call.
  SiteStyleNames names;
  TemplateStyles styles;
  styles.sheet = LoadSiteStyleSheet({.programFolder = programFolder,
                                     .templateFolder = templateFolder,
                                     .projectFolder = settings.ProjectFolder(),
                                     .artTemplate = settings.WEBTEMPLATE_ART,
                                     .utf8 = settings.UNICODE2,
                                     .koreanFont = settings.USEKOREANFONT},
                                    &names);
  styles.textStyleEntries = TextStyleComboEntries(names.textGroups);
  styles.paragraphEntries = ParagraphComboEntries(names.paragraphs);
  return styles;
}

}  // namespace vlm::editor
