#include "foundation/core/settings/preset_media.h"

#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

enum class Take { kEvery, kEveryNonEmpty, kFirst, kFirstNonEmpty };

struct Reference {
  std::string_view marker;
  std::string_view end;
  Take take;
};

constexpr Reference kUrl{"url(", ")", Take::kEvery};

// The decoded values of one kind of reference, in order. Each reference's
// chunk (marker to closing mark, or to the end of the text when that is
// missing) is cut out of `work`, so later kinds do not see it.
std::vector<std::string> TakeValues(std::string& work, const Reference& ref) {
  std::vector<std::string> values;
  for (;;) {
    const size_t at = FindAsciiNoCase(work, ref.marker);
    if (at == std::string::npos) break;
    const size_t valueStart = at + ref.marker.size();
    const size_t endAt = FindAsciiNoCase(work, ref.end, valueStart);
    const size_t valueEnd = endAt == std::string::npos ? work.size() : endAt;
    const size_t chunkEnd = endAt == std::string::npos ? work.size() : endAt + ref.end.size();
    std::string value = UrlDecode(std::string_view(work).substr(valueStart, valueEnd - valueStart));
    work.erase(at, chunkEnd - at);
    const bool first = ref.take == Take::kFirst || ref.take == Take::kFirstNonEmpty;
    if (value.empty()) {
      if (ref.take == Take::kFirst) break;
      continue;
    }
    values.push_back(std::move(value));
    if (first) break;
  }
  return values;
}

std::string AfterLast(const std::string& s, std::string_view separators) {
  const size_t cut = s.find_last_of(separators);
  return cut == std::string::npos ? s : s.substr(cut + 1);
}

// Copies fromFolder + name to toFolder + name when the name is safe and the
// source is a file.
void CopyNamed(const std::string& name, const std::string& fromFolder, const std::string& toFolder) {
  const std::string safe = SafeEntryPath(name);
  if (safe.empty()) return;
  if (!IsFile(fromFolder + safe)) return;
  CopyFileTo(fromFolder + safe, toFolder + safe);
}

}  // namespace

std::string PresetMediaFolder() { return PresetsFolder() + "media/"; }

void RestorePresetMedia(std::string_view paramText, const std::string& mediaFolder) {
  const std::string from = PresetMediaFolder();
  std::string work(paramText);
  // CSS pictures arrive by their file name alone; background values may keep
  // a subfolder.
  for (const std::string& v : TakeValues(work, kUrl)) CopyNamed(AfterLast(v, "/\\"), from, mediaFolder);
  for (const std::string& v : TakeValues(work, {"background=", "&", Take::kEvery})) CopyNamed(v, from, mediaFolder);
  for (const std::string& v : TakeValues(work, {"head_ima=", "&", Take::kFirst})) CopyNamed(v, from, mediaFolder);
  for (const std::string& v : TakeValues(work, {"_bacima=", "&", Take::kEveryNonEmpty}))
    CopyNamed(v, from, mediaFolder);
  for (const std::string& v : TakeValues(work, {"foot_ima=", "&", Take::kFirst})) CopyNamed(v, from, mediaFolder);
}

void StorePresetMedia(std::string_view paramText, const std::string& mediaFolder) {
  const std::string to = PresetMediaFolder();
  EnsureFolder(to);
  std::string work(paramText);
  for (const std::string& v : TakeValues(work, {"background=", "&", Take::kEvery})) CopyNamed(v, mediaFolder, to);
  for (const std::string& v : TakeValues(work, {"_bacima=", "&", Take::kEveryNonEmpty})) CopyNamed(v, mediaFolder, to);
  for (const std::string& v : TakeValues(work, {"head_ima=", "&", Take::kFirstNonEmpty})) CopyNamed(v, mediaFolder, to);
  for (const std::string& v : TakeValues(work, {"foot_ima=", "&", Take::kFirstNonEmpty})) CopyNamed(v, mediaFolder, to);
  // Page pictures are referred to from the page's folder; only the part below
  // the shared picture folders names the file.
  for (const std::string& v : TakeValues(work, kUrl)) {
    std::string name = AfterLast(v, "\\");
    name = ReplaceFirst(name, "../extimages/", "");
    name = ReplaceFirst(name, "extimages/", "");
    name = ReplaceFirst(name, "../vlm_calendar/", "");
    CopyNamed(name, mediaFolder, to);
  }
}

}  // namespace vlm
