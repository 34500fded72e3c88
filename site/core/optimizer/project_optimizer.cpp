/*
 * Runs the whole optimisation: it gathers the names in use, cleans folder by folder, and deletes
 * the collected files last. Names from the root pages go to `rootNames_` and hold for each folder;
 * ScanFolder adds a folder's own names to them before cleaning it, and saves them in
 * `allFolderNames_` for the folders shared by the site. `scope_` is the working set that cleaning
 * reads, so it must be filled before each CleanFolder call. Unused files gather in `candidates_`
 * until ShowResult.
 */
#include "foundation/core/ports/cleanup_step.h"
#include "site/core/optimizer/project_optimizer.h"

#include <algorithm>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/paths/wildcard.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/ports/event_pump.h"
#include "site/core/build/build_progress.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"

namespace vlm {

namespace {

// Files of these names are kept wherever cleaning meets them, whether or not a page refers to
// them.
constexpr const char* kFixedNames[] = {"back.jpg",
                                       "tpixel.gif",
                                       "btn_back1.gif",
                                       "btn_next1.gif",
                                       "poll.jpg",
                                       "pollhtml.jpg",
                                       "adsense.jpg",
                                       "facebook.jpg",
                                       "bookmarks.jpg",
                                       "bookmarks.gif",
                                       "hiddendiv.jpg",
                                       "forms.gif",
                                       "sitemap.gif",
                                       "sitemap.jpg",
                                       "imagescale.gif",
                                       "randomizer.jpg",
                                       "googlemaps.gif",
                                       "rss.jpg",
                                       "sitemap.xml",
                                       "sitemap_mobile.xml",
                                       "extimages.gif",
                                       "favicon.png",
                                       "favicon.ico",
                                       "favicon.gif",
                                       "closelabel.gif",
                                       "loading.gif",
                                       "btn_00.png",
                                       "banner.pbm",
                                       "cti_0.pbm",
                                       "cti_1.pbm",
                                       "cti_2.pbm",
                                       "newsletter_down.gif",
                                       "newsletter_up.gif",
                                       "calendar_set.png",
                                       "calendar_print_icon.png",
                                       "/images/headline.gif",
                                       "/images/headline.jpg",
                                       "container.html",
                                       "show.gif",
                                       "stop.gif"};

constexpr const char* kPictureMasks = "*.jpg|*.jpeg|*.gif|*.png|";

// Restores the cursor however the run ends.
struct BusyCursor {
  BusyCursor() { mainWindowPort().SetBusyCursor(true); }
  ~BusyCursor() {
    RunCleanupStep("Restoring the cursor", [] { mainWindowPort().SetBusyCursor(false); });
  }
};

}  // namespace

TProjectOptimizer::TProjectOptimizer(OptimizerSettings settings) : settings_(std::move(settings)) {}

// Called once for the root names and again by ScanFolder, which clears `scope_` for each folder.
// The project can name more files to keep in external_files.txt, one on a line.
void TProjectOptimizer::AddFixedNames() {
  for (const auto& line : SplitTextLines(LoadTextFile(settings_.projectFolder + "external_files.txt")))
    scope_.AddUnchanged(line);
  for (const char* name : kFixedNames) scope_.AddUnchanged(name);
  // The background picture stands in the settings, so it is kept even if no scanned page names it.
  if (settings_.backgroundTag.find("url(") != std::string::npos)
    scope_.AddUnchanged(ExtractBetweenCS(settings_.backgroundTag, "url(", ")"));
}

void TProjectOptimizer::LoadProtectedPrefixes() {
  // The closing bar matters, as the text of the program's own list is joined straight on. Trimming
  // it removes a line end that would otherwise stick to the last prefix.
  protectedPrefixes_ = "flash_|slideshowobject|field_|FTO_|slides_|";
  protectedPrefixes_ += Trim(LoadTextFile(settings_.programFolder + "dll/system_opt.dat"));
}

void TProjectOptimizer::Optimize() {
  auto& services = buildServices();
  services.SetMainProgress(0);
  services.ShowStatus(3, "Optimizing project");
  ShowBuildStage("Optimizing project");
  BusyCursor busy;

  const std::string web = WebFolder();
  cache_.Load(LoadTextFile(settings_.projectFolder + "optimization.txt"));
  // These players are kept in extdocs even when no page names them; the scans add to this list.
  flashMovies_ = {"singlemp3.swf", "single.swf", "soundmanager2_flash9.swf"};
  LoadProtectedPrefixes();
  indexStub_ =
      GetSiteIniSection(settings_.templateFolder, settings_.programFolder, "INDEX_DIR", settings_.overrideFolder);
  AddFixedNames();
  ScanStyleSheet(web + "documents/textstyles_nf.css");

  // Root pages protect files in every folder.
  const std::string sp2 = settings_.projectFolder + "sp2.ini";
  // The file is decoded before the search because its names may be stored URL-encoded.
  if (PathExists(sp2)) ScanPageText(UrlDecode(LoadTextFile(sp2)), sp2);
  for (const std::string& name : {std::string("i.html"), settings_.defaultIndexName})
    if (PathExists(web + name)) ScanPageFile(web + name, web);
  // The copy must be taken before the first ScanFolder, which clears `scope_`.
  rootNames_ = scope_;

  std::vector<std::string> folders;
  // "rnd" goes first, since its names must be in `rootNames_` before the other folders are
  // cleaned. It is then left out of the listing so that it isn't scanned twice.
  const bool hasRnd = IsRealFolder(web + "rnd/");
  if (hasRnd) folders.push_back("rnd");
  // The empty entry stands for web/ itself.
  folders.push_back("");
  if (settings_.listWebFolders)
    for (auto& name : settings_.listWebFolders(hasRnd ? "rnd|banners|" : "banners|")) folders.push_back(name);
  services.SetMainProgressMax(static_cast<int>(folders.size()));
  for (const auto& entry : folders) ScanFolder(entry, entry.empty() ? web : web + entry + "/");

  // The shared folders below serve all pages, so from here a file is unused only if neither the
  // root pages nor a scanned folder names it.
  scope_ = rootNames_;
  scope_.Append(allFolderNames_);
  SaveTextFile(settings_.projectFolder + "used_images.txt", JoinTextLines(scope_.List()));

  if (!IsExcluded("extimages")) CleanFolder(web + "extimages/", "*.jpg|*.gif|*.png|*.html|", false, true);
  if (!IsExcluded("extdocs")) CleanFolder(web + "extdocs/", settings_.cleanExt, false, true);
  ScanBanners();
  CleanFolder(web + "banners/", settings_.cleanExt, false, true);
  // Movies are judged by `flashMovies_` and not by `scope_`, and after all folders are scanned,
  // since a page in any of them may load a movie from here.
  if (!IsExcluded("extdocs") && IsCleanableFolder(web + "extdocs/"))
    for (const auto& e : ListFolderEntries(web + "extdocs/"))
      if (e.isFile && !e.isLink && MatchesMask(e.name, "*.swf") &&
          std::none_of(flashMovies_.begin(), flashMovies_.end(),
                       [&](const std::string& m) { return SameTextAscii(m, e.name); }))
        MarkForDeletion(web + "extdocs/" + e.name);
  CleanFolder(web + "banners/", "*.pbm|", false, false);

  const std::string images = settings_.projectFolder + "images/";
  // Pictures matching "bm_*.jpg" are added as used, so the cleaning below passes over them.
  for (const auto& e : ListFolderEntries(images))
    if (e.isFile && MatchesMask(e.name, "bm_*.jpg")) scope_.AddUnchanged(e.name);
  // Prefix protection is on for the picture folders. No index step here, as this images/ folder
  // lies beside web/ and not in it.
  CleanFolder(images, kPictureMasks, true, false);
  CleanFolder(web + "images/slideshow/", kPictureMasks, true, true);
  CleanFolder(web + "images/slideshow/thumbnails/", kPictureMasks, true, true);

  // Written once the page scans are done, so the next run can skip unchanged files.
  WriteFileAtomic(settings_.projectFolder + "optimization.txt", cache_.Text());

  if (settings_.includeIndexInEachDir) {
    WriteIndexStubIfMissing(web + "images/", indexStub_);
    // These folders lie one level deeper than the stub expects, so each step up is doubled:
    // "../index.html" becomes "../../index.html".
    const std::string deeper = ReplaceAll(indexStub_, "../", "../../");
    for (const char* sub : {"innovaeditor/assets/", "blog/php/", "photoblog/php/"})
      if (IsRealFolder(web + sub) && !PathExists(web + sub + "index.html"))
        SaveTextFileIfChanged(web + sub + "index.html", deeper, true);
  }
  // The whole folder goes at once, without becoming a candidate for the confirmation.
  if (IsCleanableFolder(web + "documents/htmlarea/")) DeleteFolder(web + "documents/htmlarea/", true, true);
  if (!PathExists(web + "vlm_data/index.html")) {
    EnsureFolder(web + "vlm_data/");
    SaveTextFileIfChanged(web + "vlm_data/index.html", indexStub_, true);
  }
  // With nothing collected the user isn't asked at all.
  if (!candidates_.empty()) ShowResult();
}

}  // namespace vlm
