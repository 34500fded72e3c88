/*
 * Builds the PHP script of a blog, photoblog or podcast page and puts its engine script, data
 * files and, for a photoblog, its style sheet in place. Generate is the entry: it stores the page
 * type that FillScript reads later, then installs the language set and the engine. The page's own
 * script is filled and written only when that is asked for or the output does not exist.
 * FillScript loads a template into Script, collects an ordered list of replacements, applies them
 * in one go and then runs the steps that work on the filled text. The table in KindOf decides
 * which templates and feed file a page type uses.
 */
#include "specialpages/core/generators/blog_page.h"

#include <filesystem>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/generators/entry_page_fills.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/styles/photoblog_style.h"

namespace vlm {

namespace {

// The pointers refer to string literals, so a record can be returned and copied freely. The folder
// carries its trailing slash because paths are built by plain concatenation.
struct BlogKind {
  const char* name;
  const char* folder;
  const char* baseName;  // template and engine names start with it
  const char* feedFile;
};

// A podcast shares the blog's folder and templates and differs in its name and feed file. Any type
// other than photoblog and podcast is treated as a blog.
BlogKind KindOf(int pageType) {
  if (pageType == page_type::kPhotoblog) return {"photoblog", "photoblog/", "photoblog", "rss.ini"};
  if (pageType == page_type::kPodcast) return {"podcast", "blog/", "blog", "rsssettings.ini"};
  return {"blog", "blog/", "blog", "rss.ini"};
}

}  // namespace

// Both folders must end with a slash, since the subfolders are appended directly.
void EnsureSwfUploadFiles(const std::string& programFolder, const std::string& projectFolder) {
  const std::string source = programFolder + "webtemplates/___shared/photoblog/";
  const std::string target = projectFolder + "web/vlm_data/swf_upload/";
  // The early return needs the installed script to have the same size as the shared one and the
  // swf to exist; otherwise all three files go through the copy step.
  if (PathExists(target + "swfupload.js") &&
      FileSizeOf(target + "swfupload.js") == FileSizeOf(source + "swfupload.js") &&
      PathExists(target + "swfupload.swf"))
    return;
  EnsureFolder(target);
  for (const char* name : {"swfupload.js", "swfupload.png", "swfupload.swf"})
    CopyFileIfChanged(source + name, target + name);
}

// Relies on pageType_, which Generate sets first. rssCache is an output: it tells Generate whether
// the data files must include the feed cache.
void TBlogPage::FillScript(const std::string& kindFolder, bool& rssCache) {
  const BlogKind kind = KindOf(pageType_);
  const bool photoblog = pageType_ == page_type::kPhotoblog;
  settings_.USEEDITOR = true;
  // In a flat-file project both arguments name the same file. A podcast in a MySQL project gives
  // blog/blog_mysql.php and blog/blog.php.
  LoadTemplate(kindFolder + kind.baseName + (MySql() ? "_mysql.php" : ".php"), kindFolder + kind.baseName + ".php");
  FillTimelineLanguage();

  using enum FillMode;
  std::vector<ScriptFill> fills = EntryHeadFills(*this);
  if (!photoblog) {
    // The setting began as a switch, so "true" and "false" are translated to column names and any
    // other text passes through in lower case: "True" gives creation_date, "FALSE" gives
    // modified_date, "Title" gives title.
    const std::string order = LowerAscii(Setting("USECRDATE_INRSS"));
    const std::string orderBy = order == "true" ? "creation_date" : order == "false" ? "modified_date" : order;
    fills.push_back({"%ORDERBY%", PhpText(orderBy), kFirst});
  } else {
    // The photoblog list holds this placeholder three times, here, in EntryHeadFills and among the
    // thumbnail settings below, each time with kFirst so that each entry takes one occurrence.
    fills.push_back({"%USECRDATE_INRSS%", PhpText(Setting("USECRDATE_INRSS")), kFirst});
    fills.push_back({"%WALL%", SwitchSetting("WALL"), kFirst});
    AddNumberAssignment(fills, *this, "timeline_tsize", "TIMELINE_TSIZE", 60);
  }
  // Unlike the text size above, the zoom applies to all three kinds. A setting of 0 equals the
  // default and adds no replacement.
  AddNumberAssignment(fills, *this, "timeline_init_zoom", "TIMELINE_ZOOM", 0);

  // Stays false for a photoblog; for the other kinds EntryLimitFills sets it from CACHE_RSS.
  rssCache = false;
  if (photoblog) {
    fills.insert(fills.end(), {
                                  {"%MAX_IMAGE_WIDTH%", NumberSetting("MAX_IMAGE_WIDTH", "600"), kAllAnyCase},
                                  {"%DESC_INRSS%", SwitchSetting("DESC_INRSS"), kAll},
                              });
    // The search text is the assignment with its default, so nothing has to be replaced while the
    // setting is off.
    if (ParseBoolExpr(Setting("LARGE_INRSS")))
      fills.push_back({"$use_large_inrss=false;", "$use_large_inrss=true;", kAll});
    fills.insert(fills.end(),
                 {
                     {"%MAX_THUMB_WIDTH%", NumberSetting("MAX_THUMB_WIDTH", "120"), kAll},
                     {"%MAX_THUMB_HEIGHT%", NumberSetting("MAX_THUMB_HEIGHT", "120"), kAll},
                     {"%THUMB_SCALE_METHOD%", NumberSetting("THUMB_SCALE_METHOD", "1"), kAll},
                     {"%MAX_THUMB_ON_ARCHIVEPAGE%", NumberSetting("MAX_THUMB_ON_ARCHIVEPAGE"), kAll},
                     {"%MAX_THUMB_ON_FRONTPAGE%", std::to_string(IntSetting("MAX_THUMB_ON_FRONTPAGE")), kAll},
                     {"%USE_HINTS%", SwitchSetting("USE_HINTS", "TRUE"), kAll},
                     {"%MAX_RECENT_ENTRIES%", NumberSetting("MAX_RECENT_ENTRIES"), kAll},
                     {"%MAX_RECENT_COMMENTS%", NumberSetting("MAX_RECENT_COMMENTS"), kAll},
                     {"%MAX_LINES_PERENTRY%", NumberSetting("MAX_LINES_PERENTRY", "5"), kAll},
                     {"%USECRDATE_INRSS%", PhpText(Setting("USECRDATE_INRSS")), kFirst},
                 });
  } else {
    const std::vector<ScriptFill> limits = EntryLimitFills(*this, rssCache);
    fills.insert(fills.end(), limits.begin(), limits.end());
  }
  // The name passed on is the kind's own, so a podcast made from the blog template still reports
  // "podcast" as its page type.
  const std::vector<ScriptFill> tail = EntryTailFills(*this, "$bcolumns=1;", kind.name, LinkFileName());
  fills.insert(fills.end(), tail.begin(), tail.end());
  fills.push_back({"%FB_COMMENTS%", SocialCommentsSetting(), kFirst});
  Script = ApplyFills(Script, fills);

  FillLanguageMacros(pageType_, 0, "");
  FillFeedSettings(kind.feedFile, true);
  // The views go in after ApplyFills, so a menu name that happens to look like one of those
  // placeholders is not replaced by them. BuildBlogViews moves the page table's cursor and sets it
  // back before it returns.
  Script = ReplaceAllNoCase(Script, "%BLOG_VIEWS%", BuildBlogViews());
  AddProtectionInclude();
}

// The page id in the file name keeps several photoblogs of one site apart: page 12 gets
// 12_photoblog_textstyles.css. Generate has already created the folder.
void TBlogPage::WritePhotoblogStyleSheet(const std::string& kindFolder) {
  const std::string css = ApplyPhotoblogStyle(LoadTextFile(kindFolder + "photoblog_textstyles.css"),
                                              ParsePhotoblogStyle(PageSettings), PageSettings);
  SaveTextFileIfChanged(WebFolder() + "photoblog/" + std::to_string(PageId) + "_photoblog_textstyles.css", css, false);
}

void TBlogPage::Generate(int pageType, bool regenerate) {
  pageType_ = pageType;
  const BlogKind kind = KindOf(pageType);
  const std::string kindFolder = SharedTemplatesFolder() + kind.folder;
  const bool photoblog = pageType == page_type::kPhotoblog;
  InstallLanguageSet(pageType);
  if (photoblog) EnsureSwfUploadFiles(ProgramFolder(), settings_.ProjectFolder());
  const std::string output = OutputPath();
  if (photoblog) EnsureFolder(WebFolder() + "photoblog/");
  const std::string flatEngine = std::string(kind.baseName) + "_src.php";
  // The installed name has no MySQL suffix: a MySQL blog takes blog_mysql_src.php as its source,
  // but the engine is still named blog.php. The flat-file source name is passed in both cases.
  InstallEngineScript(kindFolder, MySql() ? std::string(kind.baseName) + "_mysql_src.php" : flatEngine, DataFolder(),
                      std::string(kind.baseName) + ".php", flatEngine);
  bool rssCache = false;
  std::error_code error;
  // The overload with an error code does not throw; if the path cannot be checked it returns false
  // and the script is generated.
  if (regenerate || !std::filesystem::exists(output, error)) {
    FillScript(kindFolder, rssCache);
    WriteScript(output);
  }
  // rssCache can be true only if FillScript ran in this call; when an existing script is kept it
  // is still false here.
  CreateDataFiles(pageType, rssCache && !photoblog);
  if (photoblog) WritePhotoblogStyleSheet(kindFolder);
}

}  // namespace vlm
