/*
 * Finds a named block by trying the override, template and shared folders in turn and stopping at
 * the first non-empty block. GetSiteIniSection and SharedSiteIniText work on one process-wide
 * cache, which the clearing functions empty; they all hold the same mutex while they touch it.
 * GetTemplateIniSection follows the same order without cache or lock, and ReadRequestIniSection
 * shapes its result into form markup.
 */
#include "foundation/core/settings/site_ini.h"

#include <mutex>
#include <unordered_map>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

constexpr const char* kSharedFolder = "webtemplates/___shared/";
constexpr const char* kRedirect = "USEMAINSITE.INI[";

// Stored file names may differ in case from the ones asked for.
std::string LoadIni(const std::string& path) {
  const std::string found = FindPathNoCase(path);
  return found.empty() ? std::string() : LoadTextFile(found);
}

// One cached file text, with the blocks already looked up in it.
class CachedText {
 public:
  // The path is compared as it was asked for, not as it was found on disk. loaded_ is separate
  // from the text so that a loaded but empty file differs from one not loaded.
  bool LoadedFrom(const std::string& path) const { return loaded_ && path_ == path; }
  void Set(const std::string& path, std::string text) {
    path_ = path;
    text_ = std::move(text);
    // The blocks were cut from the previous text and would otherwise be served for the new one.
    blocks_.clear();
    loaded_ = true;
  }
  void Clear() {
    loaded_ = false;
    path_.clear();
    text_.clear();
    blocks_.clear();
  }
  const std::string& text() const { return text_; }
  const std::string& Block(const std::string& key) {
    auto it = blocks_.find(key);
    // An absent block is stored too, as an empty string, so asking for it again costs no second
    // search. The returned reference holds until the next Set or Clear.
    if (it == blocks_.end()) it = blocks_.emplace(key, GetTextSectionCS(text_, key, false)).first;
    return it->second;
  }

 private:
  bool loaded_ = false;
  std::string path_, text_;
  std::unordered_map<std::string, std::string> blocks_;
};

// One slot for each place, holding one path at a time: asking for another folder replaces the
// text, so switching between two folders reloads at each switch.
struct SiteIniCache {
  CachedText overrideText, templateText, sharedText;
};

// Callers hold CacheLock() for as long as they use the cache or a reference into it.
SiteIniCache& Cache() {
  static SiteIniCache cache;
  return cache;
}

// Page workers read settings side by side; the cache fills on first use.
std::mutex& CacheLock() {
  static std::mutex lock;
  return lock;
}

// Loads a template or shared text when not loaded from that path; an empty
// or missing file stays unloaded and is looked for again next time.
CachedText& Ensure(CachedText& cached, const std::string& path) {
  if (!cached.LoadedFrom(path)) {
    std::string text = LoadIni(path);
    if (text.empty()) {
      // Drops the text of the path loaded before, so that its blocks are not returned for this
      // one.
      cached.Clear();
    } else {
      cached.Set(path, std::move(text));
    }
  }
  return cached;
}

std::string FinishSiteValue(std::string result, bool doTrim) { return doTrim ? Trim(result) : result; }

}  // namespace

std::string GetSiteIniSection(const std::string& folder, const std::string& appFolder, const std::string& key,
                              const std::string& overrideFolder, bool doTrim) {
  const std::lock_guard hold(CacheLock());
  SiteIniCache& cache = Cache();
  std::string blockKey = key;
  if (!overrideFolder.empty()) {
    const std::string path = overrideFolder + "site.ini";
    if (!cache.overrideText.LoadedFrom(path)) {
      // An existing but empty override file still counts as loaded.
      const std::string found = FindPathNoCase(path);
      if (found.empty()) {
        cache.overrideText.Clear();
      } else {
        cache.overrideText.Set(path, "\r\n" + LoadTextFile(found));
      }
    }
    if (cache.overrideText.LoadedFrom(path)) {
      const std::string& block = cache.overrideText.Block(blockKey);
      // Emptiness is tested before trimming. An override block holding just a line break therefore
      // ends the search and, with doTrim, yields "", which lets a project blank out a template
      // block.
      if (!block.empty()) return FinishSiteValue(block, doTrim);
    }
  }
  if (!folder.empty()) {
    const std::string& block = Ensure(cache.templateText, folder + "site.ini").Block(blockKey);
    // Just the template's block is searched for the redirect; an override or shared block holding
    // the marker is returned as it stands.
    if (block.find(kRedirect) == std::string::npos) {
      if (!block.empty()) return FinishSiteValue(block, doTrim);
    } else {
      // With "USEMAINSITE.INI[Footer]" in the block, the shared file is asked for Footer instead
      // of the original key. An empty template block keeps the original key.
      blockKey = ExtractBetweenCS(block, kRedirect, "]");
    }
  }
  return FinishSiteValue(Ensure(cache.sharedText, appFolder + kSharedFolder + "site.ini").Block(blockKey), doTrim);
}

std::string GetTemplateIniSection(const std::string& iniName, const std::string& folder, const std::string& appFolder,
                                  const std::string& key, const std::string& overrideFolder, bool doTrim) {
  std::string result, blockKey = key;
  if (!overrideFolder.empty()) result = GetTextSection(LoadIni(overrideFolder + iniName), blockKey, false);
  if (result.empty() && !folder.empty()) {
    result = GetTextSection(LoadIni(folder + iniName), blockKey, false);
    if (!ExtractBetweenWithMarkers(result, kRedirect, "]").empty()) {
      blockKey = ExtractBetween(result, kRedirect, "]");
      // The emptied result is what makes the shared lookup below run, now under the new name.
      result.clear();
    }
  }
  if (result.empty()) result = GetTextSection(LoadIni(appFolder + kSharedFolder + iniName), blockKey, false);
  return FinishSiteValue(std::move(result), doTrim);
}

std::string ReadRequestIniSection(const std::string& folder, const std::string& appFolder,
                                  const std::string& overrideFolder, const std::string& key,
                                  const std::string& languageCode, bool closeOptions, const std::string& fieldName,
                                  const std::string& id) {
  // Key "Country" with "DE" asks for "Country-DE". There is no step back to the plain key when
  // that block is absent.
  const std::string block = languageCode.empty() || languageCode == "US" ? key : key + "-" + languageCode;
  std::vector<std::string> lines =
      SplitTextLines(GetTemplateIniSection("request.ini", folder, appFolder, block, overrideFolder, false));
  if (closeOptions) {
    // Matches lower-case "<option" at the very start of a line; an indented line stays as it is,
    // and so does one that already holds "</option".
    for (std::string& line : lines)
      if (line.compare(0, 7, "<option") == 0 && line.find("</option") == std::string::npos) line += "</option>";
  }
  std::string text = JoinTextLines(lines);
  auto replaceFirst = [&text](const std::string& placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  };
  replaceFirst("%FIELDNAME%", fieldName);
  replaceFirst("%ID%", id);
  return text;
}

void ClearSiteIniCache() {
  // One lock spans all three clearings, so no lookup sees the cache half emptied.
  const std::lock_guard hold(CacheLock());
  Cache().overrideText.Clear();
  Cache().templateText.Clear();
  Cache().sharedText.Clear();
}

void ClearSiteIniTemplateText() {
  const std::lock_guard hold(CacheLock());
  Cache().templateText.Clear();
}
void ClearSiteIniOverrideText() {
  const std::lock_guard hold(CacheLock());
  Cache().overrideText.Clear();
}

std::string SharedSiteIniText(const std::string& appFolder) {
  const std::lock_guard hold(CacheLock());
  // The copy is made while the lock is still held; a reference could be invalidated by the next
  // clearing.
  return Ensure(Cache().sharedText, appFolder + kSharedFolder + "site.ini").text();
}

}  // namespace vlm
