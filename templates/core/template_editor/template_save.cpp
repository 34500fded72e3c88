/*
 * Saves the template editor's edits in two stages and tidies up after it. SaveTemplateChanges
 * first writes the changed files, and only when all succeed sets the project settings and asks the
 * services for the build needed. The path being written is shared through one string, so a failure
 * can be named. RemoveTemplateEditorWorkFiles deletes the .usr pictures that saving copies into
 * the template, so it has to run after the save.
 */
#include "templates/core/template_editor/template_save.h"

#include <filesystem>

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_records.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/button_metrics.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/images/title_images.h"
#include "templates/core/install/project_styles.h"
#include "templates/core/template_editor/menu_colours.h"

namespace vlm {
namespace {

// The user's read-only mark on a file keeps it from being replaced, as a
// locked file would be.
bool TemplateFileWriteProtected(const std::string& path) {
  // The error_code form does not throw. A missing file counts as writable, so it can be created; a
  // regular file is protected only when all three write bits are off: mode 0444 is, 0644 is not.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  using std::filesystem::perms;
  return (status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

void SaveTemplateText(const std::string& path, const std::string& text) {
  // Throws the FileError that SaveTemplateChanges catches, before the file is touched.
  if (TemplateFileWriteProtected(path)) throw FileError("cannot write file", path, "the file is read-only");
  SaveTextFile(path, text);
}

// The administration style sheet as stored: its pictures lie one folder up.
std::string StoredAdminCss(const std::string& shown) {
  // The first pass puts ../ before every address and the second takes it off again where the
  // address starts with http: url(images/a.png) becomes url(../images/a.png), a web address stays
  // as it was.
  return ReplaceAll(ReplaceAll(shown, "url(", "url(../"), "url(../http", "url(http");
}

std::string QuotedChartColours(const std::array<std::string, 4>& colours) {
  std::string joined;
  // An empty joined text marks the first colour, which gets no comma: ff0000 and 00ff00 give
  // "ff0000","00ff00".
  for (const std::string& colour : colours) joined += (joined.empty() ? "\"" : ",\"") + colour + "\"";
  return joined;
}

// The element panel's pictures of a block: NAME.usr under template_user/images/
// and its "l_" and "r_" forms.
void CopyBlockPictures(const TWebIni& settings, const std::string& image) {
  // The name is joined into file paths, so anything but a single entry name is passed over.
  if (!IsSingleEntryName(image)) return;
  for (const char* side : {"", "l_", "r_"}) {
    // For bg.png the left picture is read from images/l_bg.usr and stored as images/l_bg.png; a
    // form with no .usr file is skipped.
    const std::string user = settings.userTemplateFolder + "images/" + side + RemoveFileExt(image) + ".usr";
    if (IsFile(user)) CopyFileTo(user, settings.projectTemplateFolder + "images/" + side + image);
  }
}

// Every file first, so a failed write leaves the build and the settings alone.
void WriteTemplateFiles(TWebIni& settings, const TemplateEditorEdits& edits, std::string& current) {
  const std::string folder = settings.projectTemplateFolder;
  // Current is assigned within the argument, so it already names the file when the call throws.
  // Each write here must set it first, or the wrong file would be reported.
  if (edits.html != edits.loadedHtml) SaveTemplateText(current = folder + "noframes.html", edits.html);
  if (edits.cssChanged) {
    SaveTemplateText(current = folder + "styles.css", edits.css);
    current = settings.ProjectFolder() + "projectstyles.ini";
    SaveProjectStyles(settings.ProjectFolder(), edits.css, edits.defaultStyles);
  }
  // Written whenever the text styles were loaded, as they have no change mark.
  if (edits.textStyles) SaveTemplateText(current = folder + "textstyles.css", *edits.textStyles);
  if (edits.blocksChanged) {
    current = settings.userTemplateFolder + "user.ini";
    // The blocks are not written through SaveTemplateText, so the read-only test is made here,
    // before the first block goes out.
    if (TemplateFileWriteProtected(current)) throw FileError("cannot write file", current, "the file is read-only");
    EnsureFolder(settings.userTemplateFolder);
    for (int index = 0; index < kElementBlockCount; ++index)
      if (edits.blockChanged[index])
        WriteUserTemplateBlock(settings, ElementBlockName(index, folder), edits.blocks[index]);
  }
  if (edits.adminCssChanged) {
    SaveTemplateText(current = folder + "ca.css", StoredAdminCss(edits.adminCss));
    current = settings.ProjectFolder() + "web/documents/ca.css";
    EnsureFolder(settings.ProjectFolder() + "web/documents/");
    // A copy that fails returns false; it is turned into a FileError so that it ends the save like
    // any failed write.
    if (!CopyFileOver(folder + "ca.css", current)) throw FileError("cannot copy file", current, "the copy failed");
  }
}

}  // namespace

bool TemplateEditsPending(const TemplateEditorEdits& edits) {
  // The HTML text has no change mark and is compared with the text as loaded.
  return edits.elementRebuild || edits.adminCssChanged || edits.cssChanged || edits.blocksChanged ||
         edits.siteNameChanged || edits.html != edits.loadedHtml;
}

std::string TemplatePageBackground(const std::string& css, const std::string& defaultStyles) {
  const auto ruleBackground = [&css](const char* selector) {
    return ExtractBetweenWithMarkers(ExtractBetween(css, selector, "}"), "background", ";", true);
  };
  std::string found;
  // The template's default styles decide whether #page_bg is asked, but the value comes from the
  // edited sheet. If that rule has no background there, #xm1 is used. Parsing and building again
  // brings either into one form.
  if (Contains(defaultStyles, "#page_bg")) found = ruleBackground("#page_bg");
  if (found.empty()) found = ruleBackground("#xm1");
  TCssBgStyle bg;
  ParseCssBackground(found, bg, false);
  return BuildCssBackground(bg.Color, bg.Image, bg.Repeat, bg.Position, bg.Origin, bg.Size, bg.Alpha,
                            bg.Attachment == "fixed", false);
}

TemplateSaveResult SaveTemplateChanges(TWebIni& settings, const TemplateEditorEdits& edits,
                                       TemplateEditorServices& services) {
  TemplateSaveResult result;
  std::string current;
  try {
    WriteTemplateFiles(settings, edits, current);
  } catch (const FileError&) {
    // Files written before the failing one keep their new content; no setting below is changed and
    // no service is called.
    result.saved = false;
    result.failedFile = current;
    return result;
  }

  // An empty preset means none was chosen, so the stored layout stays.
  if (!edits.adminPreset.empty()) settings.CA_LAYOUT = edits.adminPreset;
  if (edits.adminCssChanged && !edits.chartColours[0].empty())
    settings.CA_GRAPH_COLORS = QuotedChartColours(edits.chartColours);

  // Collects the reasons for a full rebuild, so that PrepareProject runs once at the end however
  // many edits ask for it.
  bool rebuild = edits.elementRebuild;
  if (edits.html != edits.loadedHtml) {
    // The edit may have added or removed the footer macro, so its presence is looked up again.
    settings.WEBDEFTEMPLATE_FOOTERINNF = PosText("%PAGEFOOTER%", edits.html) > 0;
    settings.REFRESHALL = true;
    rebuild = true;
  }
  // Comes before the style sheet's part, which skips its plain build when the name already calls
  // for a rebuild.
  if (edits.siteNameChanged && services.SaveSiteNameSettings(edits.siteName)) rebuild = true;
  if (edits.cssChanged) {
    settings.TEMPLATE_BACKGROUNDTAG = TemplatePageBackground(edits.css, edits.defaultStyles);
    services.ShowPageBackground();
    // Called even when a rebuild is already due, because the call itself refreshes the fonts.
    if (services.RefreshProjectFonts()) rebuild = true;
    // With only the style sheet changed and the fonts the same, this one plain build is all that
    // runs.
    if (!rebuild) {
      services.BuildSite();
      services.ReloadBrowsePage();
    }
  }
  if (edits.blocksChanged) {
    // Only the button and page header blocks have pictures from the element panel; they are copied
    // before any build below uses them.
    for (int index : {0, 1})
      if (edits.blockChanged[index]) CopyBlockPictures(settings, ElementBackImage(edits.blocks[index]));
    if (edits.blockChanged[5]) {
      // The old category pictures are cleared before the menus are refreshed, so none drawn from
      // the former block remains.
      CleanFolder(settings.ProjectFolder() + "web/images/", "category_image_*.jpg");
      settings.RequestMenuRefresh();
      services.RefreshMenus();
    }
    if (edits.blockChanged[0]) settings.REFRESHALL = true;
    if (edits.blockChanged[1]) {
      services.RegeneratePageHeaderImages();
      services.ReloadBrowsePage();
    } else {
      rebuild = true;
    }
  }
  // Read before the build below, so that it works with the current button measures.
  if (!settings.BTN_HTML.empty()) LoadTemplateButtonMetrics(settings.ProjectFolder(), settings);
  if (rebuild) {
    services.PrepareProject(edits.elementRebuild);
  } else if (edits.siteNameChanged) {
    // Reached when the new site name needs no rebuild: a plain build, then the editor's layout.
    services.BuildSite();
    services.UpdateEditorLayout();
  }
  return result;
}

void SettleEditedMenuImages(const TWebIni& settings, const TemplateEditorEdits& edits, bool kept) {
  const std::string images = settings.ProjectFolder() + "web/images/";
  for (const std::string& image : edits.editedMenuImages) {
    // Restoring must come before the copy, so the site receives the picture as it was before
    // recolouring; when kept, it receives the recoloured one.
    if (!kept) RestoreMenuImage(image);
    EnsureFolder(images);
    CopyFileOver(image, images + FileNameOf(image));
  }
}

void RemoveTemplateEditorWorkFiles(const TWebIni& settings, const TemplateEditorEdits& edits) {
  const std::string folder = settings.projectTemplateFolder;
  // Both spellings of the page header picture are listed, since they are different files where
  // file names are case-sensitive.
  for (const char* name :
       {"nfx.html", "stylesnf.css", "stylesnf2.css", "h_pageheader.png", "h_pageheader.gif", "btn_button.gif",
        "btn_button.png", "jquery.js", "jquery_utils.js", "temp_design.des", "design.html", "bf_temp.png",
        "bf_temp.gif", "bf_temp.jpg", "H_Pageheader.png", "H_Pageheader.gif"})
    DeleteFiles(folder + name);
  CleanFolder(settings.userTemplateFolder + "temp/", "*");
  // Removes the copy BannerImage placed in the template; the built picture in web/images/ stays.
  DeleteFiles(folder + "images/" + GetHeadlineFileName("", ""));
  for (int index : {0, 1}) {
    const std::string image = ElementBackImage(edits.blocks[index]);
    // The value comes from the template: only a plain file name is removed.
    if (!IsSingleEntryName(image)) continue;
    for (const char* side : {"", "l_", "r_"}) {
      DeleteFiles(settings.userTemplateFolder + "images/" + side + RemoveFileExt(image) + ".usr");
      DeleteFiles(settings.userTemplateFolder + side + image);
    }
  }
  // The menu pictures may be in any of three formats, so each name is tried and only those present
  // are copied.
  if (edits.menuLayoutChosen)
    for (const char* name : {"mb.gif", "mb.png", "mb.jpg", "sb.gif", "sb.png", "sb.jpg"})
      if (IsFile(folder + "images/" + name))
        CopyFileTo(folder + "images/" + name, settings.ProjectFolder() + "web/images/" + name);
}

}  // namespace vlm
