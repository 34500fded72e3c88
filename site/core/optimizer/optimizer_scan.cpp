// Scanning pages, scripts, style sheets and banner files for the names of the
// files they use.
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/paths/wildcard.h"
#include "foundation/core/ports/event_pump.h"
#include "site/core/build/build_progress.h"
#include "site/core/ports/build_services.h"
#include "site/core/optimizer/file_reference_pattern.h"
#include "site/core/optimizer/project_optimizer.h"

namespace vlm {

namespace {

constexpr const char* kSupportScripts = "RFC822.php|utils.php|functions.php|functions_settings.php|";

bool IsSupportScript(const std::string& name) { return FindField(kSupportScripts, name) > 0; }

// Scripts with these prefixes and the support scripts are left out, so names found in them alone
// protect nothing.
bool IsScannedScript(const std::string& name) {
  return MatchesMask(name, "*.php") && !StartsTextAscii(name, "vlmmail_") && !StartsTextAscii(name, "newsletter_") &&
         !StartsTextAscii(name, "_blog.php") && !IsSupportScript(name);
}

bool IsScannedPage(const std::string& name, const OptimizerSettings& settings) {
  if (MatchesMask(name, "*.*htm*")) return true;
  // With strict extensions on, a file without a dot in its name is read as a page.
  if (settings.strictExtensions && name.find('.') == std::string::npos) return true;
  std::vector<std::string> extensions;
  SplitToList('|', settings.optimizeExt, extensions);
  // An extension ".asp" becomes the mask "*.asp".
  for (const auto& ext : extensions)
    if (MatchesMask(name, "*" + Trim(ext))) return true;
  return false;
}

// Each value that follows `marker` up to the next double quote; every
// attribute found is cut out of the text before the next search.
std::vector<std::string> TakeQuotedValues(std::string& text, std::string_view marker) {
  std::vector<std::string> values;
  size_t at;
  while ((at = FindAsciiNoCase(text, marker)) != std::string::npos) {
    const size_t start = at + marker.size();
    size_t end = text.find('"', start);
    // Without a closing quote the value runs to the end of the text; the min below then keeps the
    // erase within it.
    if (end == std::string::npos) end = text.size();
    values.push_back(text.substr(start, end - start));
    text.erase(at, std::min(end + 1, text.size()) - at);
  }
  return values;
}

}  // namespace

// Adds the names to `scope_` either from the cache or from a fresh search. Both ways use
// AddNormalised, so an unchanged file protects the same names as when it was first scanned.
void TProjectOptimizer::ScanPageText(std::string text, const std::string& path) {
  const TDateTime fileTime = GetFileDateTime(path);
  ShowBuildProgress("Processing [" + FileNameOf(path) + "]");
  if (const auto* cached = cache_.Find(path, fileTime)) {
    for (const auto& name : *cached) scope_.AddNormalised(name);
    return;
  }
  // Escaped quotes are restored so that references inside escaped markup end where they should,
  // and "../images/a.jpg" is reduced to "images/a.jpg".
  text = ReplaceAll(ReplaceAll(text, "&quot;", "\""), "../", "");
  std::vector<std::string> found = FindFileReferences(text);
  for (const auto& name : found) scope_.AddNormalised(name);
  // The names go to `scope_` first because the move empties the list. A file without references
  // isn't stored and is therefore searched again on the next run.
  if (!found.empty()) cache_.Replace(path, fileTime, std::move(found));
}

void TProjectOptimizer::ScanPageFile(const std::string& path, const std::string& folder) {
  const std::string text = LowerAscii(LoadTextFile(path));
  ScanPageText(text, path);
  // Runs on a cache hit too, since the cache holds just the references found by ScanPageText and
  // nothing from Flash objects.
  ScanFlashObjects(text, folder);
}

void TProjectOptimizer::ScanStyleSheet(const std::string& path) {
  std::string text = LoadTextFile(path);
  size_t at;
  // Each reference is cut from the text after it is read, and the search starts again from the
  // beginning.
  while ((at = FindAsciiNoCase(text, "url(")) != std::string::npos) {
    const size_t close = text.find(')', at + 4);
    const std::string raw = text.substr(at + 4, close == std::string::npos ? std::string::npos : close - at - 4);
    // url("a.png") and url('a.png') name the same file as url(a.png).
    std::string name = Trim(raw);
    // The length test keeps a lone quote mark from being taken as both the opening and the closing
    // one.
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
      name = name.substr(1, name.size() - 2);
    // Empty brackets need their own cut: removing "url(" plus an empty name would take the opening
    // from all other references as well.
    if (raw.empty()) {
      text = ReplaceAllNoCase(text, "url()", "");
    } else {
      if (!Trim(name).empty()) scope_.AddNormalised(Trim(name));
      text = ReplaceAllNoCase(text, "url(" + raw, "");
    }
  }
}

// Adds to `scope_` and so must run before web/banners/ is cleaned, or pictures named just in
// banner files would be marked.
void TProjectOptimizer::ScanBanners() {
  const std::string banners = WebFolder() + "banners/";
  for (const auto& e : ListFolderEntries(banners)) {
    if (!e.isFile || !MatchesMask(e.name, "*.xml") || IsSupportScript(e.name)) continue;
    std::string text = LoadTextFile(banners + e.name);
    for (const auto& value : TakeQuotedValues(text, "imageURL=\"")) scope_.AddUnchanged(value);
    for (const auto& list : TakeQuotedValues(text, "imageList=\"")) {
      std::vector<std::string> parts;
      SplitToList(',', list, parts);
      for (const auto& part : parts)
        if (const auto at = part.find("images/"); at != std::string::npos) scope_.AddUnchanged(part.substr(at + 7));
    }
  }
}

// Collects the names one folder uses, then cleans that folder against them and the root names.
// `entry` is the folder's name under web/, empty for web/ itself.
void TProjectOptimizer::ScanFolder(const std::string& entry, const std::string& folder) {
  // The temporary pages go before the listing is taken, so their references can't keep files
  // alive.
  if (IsCleanableFolder(folder))
    for (const char* name : {"temp_preview.html", "nf2.html", "i2.html"}) DeleteFiles(folder + name);
  // Starting afresh keeps names used in the previous folder from protecting files of this one; the
  // fixed names are needed in each folder and are added again.
  scope_.Clear();
  AddFixedNames();
  const auto entries = ListFolderEntries(folder);
  for (const auto& e : entries)
    if (e.isFile && IsScannedPage(e.name, settings_)) ScanPageFile(folder + e.name, folder);
  for (const auto& e : entries)
    if (e.isFile && IsScannedScript(e.name)) ScanPageFile(folder + e.name, folder);
  for (const auto& e : entries)
    if (e.isFile && MatchesMask(e.name, "*.css") && !IsSupportScript(e.name)) ScanStyleSheet(folder + e.name);

  // At this point `scope_` holds this folder's names without the root ones. They are saved for the
  // shared folders cleaned at the end of the run.
  allFolderNames_.Append(scope_);
  // Names used in "rnd" join the root names and so protect files in the folders after it, which is
  // why Optimize puts it first.
  if (entry == "rnd") rootNames_.Append(scope_);
  UsedNames folderNames = std::move(scope_);
  scope_ = rootNames_;
  scope_.Append(folderNames);

  // An excluded folder has been scanned by now, so its names still count for the shared folders;
  // just its cleaning is left out.
  if (!IsExcluded(entry)) {
    // In the "mp3" folder the songs' own mask is dropped, so this pass leaves them alone.
    const std::string masks = entry == "mp3" ? ReplaceFirst(settings_.cleanExt, "*.mp3|", "") : settings_.cleanExt;
    // No index step for web/ itself, where index.html may be the site's start page.
    CleanFolder(folder, masks, false, !entry.empty());
    if (!entry.empty()) CleanFolder(folder + "mp3/", "*.jpg|*.jpeg|*.gif|*.mp3|", false, true);
    if (PosText("flash", entry) == 0) DeleteUnusedFlashFolders(folder);
    ShowBuildProgress("Processing [" + (entry.empty() ? std::string() : entry + "/") + "]");
  }
  // One step per folder, excluded or not, to match the maximum Optimize sets from the folder
  // count.
  buildServices().StepMainProgress(1);
  ProcessEvents();
}

}  // namespace vlm
