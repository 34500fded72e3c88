#include "generation/core/sitemaps/site_index_inputs.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/core/files/identity/file_digest.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/deferred_text.h"
#include "platform/dataset/row_parts.h"
#include "site/core/build/build_threads.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/settings/web_ini_keys.h"

namespace vlm {
namespace {

// The first line of the saved inputs; another one is not read.
constexpr std::string_view kSavedHeader = "site index inputs 2";

std::string SavedInputsFile(const std::string& projectFolder) { return projectFolder + "sitemap.inputs"; }

// An edit of a page's text changes these (its text, change mark and date)
// and nothing the index lists.
bool IsPageTextColumn(const std::string& name) {
  return SameNameIgnoringCase(name, "W_PAGE") || SameNameIgnoringCase(name, "W_CHANGED") ||
         SameNameIgnoringCase(name, "W_DATE");
}

std::vector<std::uint64_t> ColumnStamps(const Dataset& pages) {
  std::vector<std::uint64_t> stamps;
  const std::vector<FieldDef>& fields = pages.FieldDefs();
  stamps.reserve(fields.size());
  for (std::size_t c = 0; c < fields.size(); ++c)
    stamps.push_back(IsPageTextColumn(fields[c].name) ? 0 : pages.ColumnStamp(static_cast<int>(c)));
  return stamps;
}

// Only the page composition, the style sheets, the admin scripts and the
// back-up read these, and a build changes them as it goes: after the site
// index was checked, in its admin scripts, or as the settings are saved.
constexpr auto kSettingsNoIndexReads = std::to_array<WebIniMember>({
    // Which features the pages use, found out afresh page by page by a full build.
    &WebIniValues::USECOUNTER,
    &WebIniValues::USEEDITOR,
    &WebIniValues::CSS_USELIST,
    &WebIniValues::CSS_USEFTTYPE1,
    &WebIniValues::CSS_USEFTTYPE2,
    &WebIniValues::CATINMENU,
    // What the next build is to make again.
    &WebIniValues::REFRESHALL,
    &WebIniValues::REFRESHMENUS,
    // Taken from the style sheets the build writes.
    &WebIniValues::CSS_USEDGOOGLEFONTS,
    &WebIniValues::MOBILECSS_USEDGOOGLEFONTS,
    &WebIniValues::MOBILE_ICONS_COLOR,
    &WebIniValues::CA_GRAPH_COLORS,
    // The sizes of the packages last unpacked into the site.
    &WebIniValues::CURRENTMIMESIZE,
    &WebIniValues::INNOVASIZE,
    &WebIniValues::CBUILDERSIZE,
    &WebIniValues::MINIMALIST,
    &WebIniValues::MEDIA_LIB,
    &WebIniValues::SLIDESHOW_LIB,
    &WebIniValues::SLIDESHOWLBOX_SCHEMA_SIZE,
    // When the project was last backed up.
    &WebIniValues::DO_FULLBACKUP,
    &WebIniValues::LASTBACKUP,
});

bool NoIndexReads(const WebIniKey& key) {
  return std::find(kSettingsNoIndexReads.begin(), kSettingsNoIndexReads.end(), key.member) !=
         kSettingsNoIndexReads.end();
}

// Every other key's value, read-only ones too: the walk reads the languages'
// lists, the code pages, the naming rules and the editable pages.
std::string SettingsText(const WebIniValues& settings) {
  std::string text;
  for (const WebIniKey& key : WebIniKeys())
    if (!NoIndexReads(key)) text.append(WebIniValueText(settings, key)).append("\n");
  return text;
}

std::vector<std::pair<std::int64_t, std::int64_t>> FileStamps(const std::string& projectFolder) {
  std::vector<std::pair<std::int64_t, std::int64_t>> stamps;
  for (const std::string& name : {projectFolder + "sitemap.ini", projectFolder + "web/sitemap.php"}) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0)
      stamps.emplace_back(-1, -1);
    else
      stamps.emplace_back(status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec);
  }
  return stamps;
}

// A text with its length before it, so no two lists of texts read alike.
void AppendText(std::string& out, std::string_view text) {
  out.append(std::to_string(text.size())).append(":").append(text);
}

template <class T>
void AppendNumber(std::string& out, char kind, const T& number) {
  out += kind;
  out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// A value with its kind; a page's text not used yet is made for this only.
void AppendValue(std::string& out, const Value& value) {
  if (const std::int64_t* i = value.AsIntegerPtr()) return AppendNumber(out, 'i', *i);
  if (const double* f = value.AsFloatPtr()) return AppendNumber(out, 'f', *f);
  if (const bool* b = value.AsBooleanPtr()) return AppendNumber(out, 'b', *b);
  if (const DeferredText* deferred = value.AsDeferredPtr(); deferred && !deferred->Made()) {
    out += 't';
    return AppendText(out, deferred->MakeUnkept());
  }
  if (const std::string* text = value.AsTextPtr()) {
    out += 't';
    return AppendText(out, *text);
  }
  out += 'n';
}

}  // namespace

std::span<const WebIniMember> SettingsNoIndexReads() { return kSettingsNoIndexReads; }

// The index reads the project's settings besides those it is given.
std::string SettingsInputsText(const TWebIni& settings) {
  const TWebIni* project = WebIni();
  return SettingsText(settings) + (project && project != &settings ? SettingsText(*project) : std::string());
}

void SiteIndexInputs::TakeTable(const Dataset& pages) {
  table_ = pages.TableNumber();
  rows_ = pages.RowsStamp();
  columns_ = ColumnStamps(pages);
  order_ = pages.IndexFieldNames();
}

SiteIndexInputs SiteIndexInputs::Take(const std::string& projectFolder, const Dataset& pages, const TWebIni& settings,
                                      const std::vector<int>& pageSettingIds) {
  SiteIndexInputs inputs;
  inputs.folder_ = projectFolder;
  inputs.TakeTable(pages);
  inputs.settingsText_ = SettingsInputsText(settings);
  inputs.homePages_ = settings.HOMEPAGES;
  for (const int id : pageSettingIds) inputs.pageSettings_.emplace_back(id, pageSettingsStore().GetPageSettings(id));
  inputs.files_ = FileStamps(projectFolder);
  try {
    inputs.digest_ = inputs.Digest(pages);
  } catch (const std::exception&) {
    // A value that cannot be read now: a later run walks the table again.
  }
  return inputs;
}

bool SiteIndexInputs::SameTable(const Dataset& pages) const { return table_ != 0 && table_ == pages.TableNumber(); }

bool SiteIndexInputs::TableUnchanged(const Dataset& pages) const {
  return table_ != 0 && table_ == pages.TableNumber() && rows_ == pages.RowsStamp() &&
         order_ == pages.IndexFieldNames() && columns_ == ColumnStamps(pages);
}

bool SiteIndexInputs::Unchanged(const std::string& projectFolder, const Dataset& pages, const TWebIni& settings) const {
  if (folder_ != projectFolder || !TableUnchanged(pages) || files_ != FileStamps(projectFolder)) return false;
  for (const auto& [id, content] : pageSettings_)
    if (pageSettingsStore().GetPageSettings(id) != content) return false;
  return settingsText_ == SettingsInputsText(settings);
}

// Everything Unchanged compares, the table by its values instead of its
// stamps: the rows in the table's own order, each listed column's value.
std::string SiteIndexInputs::Digest(const Dataset& pages) const {
  std::string bytes(kSavedHeader);
  AppendText(bytes, folder_);
  AppendText(bytes, order_);
  AppendText(bytes, settingsText_);
  for (const auto& [id, content] : pageSettings_) {
    AppendNumber(bytes, 'p', id);
    AppendText(bytes, content);
  }
  const std::vector<FieldDef>& fields = pages.FieldDefs();
  std::vector<std::size_t> listed;
  for (std::size_t c = 0; c < fields.size(); ++c)
    if (!IsPageTextColumn(fields[c].name)) {
      listed.push_back(c);
      AppendText(bytes, fields[c].name);
    }
  // The rows are digested in blocks of a fixed size on the build's threads:
  // the digest is the same whatever their count, and the walk is all a
  // check costs on a large site.
  constexpr std::size_t kBlockRows = 512;
  const std::vector<RowValues>& rows = pages.Contents().rows;
  std::vector<std::string> blocks((rows.size() + kBlockRows - 1) / kBlockRows);
  ForEachPart(blocks.size(), BuildThreadCount(), 2, [&](std::size_t from, std::size_t to) {
    std::string values;
    for (std::size_t b = from; b < to; ++b) {
      Sha256Digest block;
      for (std::size_t r = b * kBlockRows; r < std::min(rows.size(), (b + 1) * kBlockRows); ++r) {
        for (const std::size_t c : listed) AppendValue(values, (*rows[r])[c]);
        if (values.size() >= std::size_t{1} << 16) {
          block.Add(values);
          values.clear();
        }
      }
      block.Add(values);
      values.clear();
      blocks[b] = block.Hex();
    }
  });
  Sha256Digest digest;
  digest.Add(bytes);
  for (const std::string& block : blocks) digest.Add(block);
  return digest.Hex();
}

// The digest, the index files' sizes and times, the pages whose settings
// were read and the languages' first records, a line each.
std::string SiteIndexInputs::SavedText() const {
  std::ostringstream text;
  text << kSavedHeader << '\n' << digest_ << '\n';
  for (const auto& [size, time] : files_) text << size << ' ' << time << ' ';
  text << '\n';
  for (const auto& [id, content] : pageSettings_) text << id << ' ';
  text << '\n' << homePages_ << '\n';
  return text.str();
}

void SiteIndexInputs::Save() const {
  if (digest_.empty() || homePages_.find('\n') != std::string::npos) return;
  const std::string file = SavedInputsFile(folder_), text = SavedText();
  std::ifstream in(file, std::ios::binary);
  if (in && std::string(std::istreambuf_iterator<char>(in), {}) == text) return;
  // Only a shortcut for the next run: one that finds no file walks the table.
  TryWriteFileAtomic(file, text);
}

std::optional<SiteIndexInputs> SiteIndexInputs::Saved(const std::string& projectFolder, const Dataset& pages,
                                                      const TWebIni& settings) {
  std::ifstream in(SavedInputsFile(projectFolder), std::ios::binary);
  std::string header, digest, stamps, ids, homePages;
  if (!std::getline(in, header) || header != kSavedHeader || !std::getline(in, digest) || !std::getline(in, stamps) ||
      !std::getline(in, ids) || !std::getline(in, homePages))
    return std::nullopt;
  SiteIndexInputs inputs;
  std::istringstream stampList(stamps);
  for (std::int64_t size = 0, time = 0; stampList >> size >> time;) inputs.files_.emplace_back(size, time);
  if (inputs.files_ != FileStamps(projectFolder)) return std::nullopt;
  inputs.folder_ = projectFolder;
  inputs.TakeTable(pages);
  inputs.settingsText_ = SettingsInputsText(settings);
  inputs.homePages_ = homePages;
  std::istringstream idList(ids);
  for (int id = 0; idList >> id;) inputs.pageSettings_.emplace_back(id, pageSettingsStore().GetPageSettings(id));
  try {
    inputs.digest_ = inputs.Digest(pages);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (inputs.digest_ != digest) return std::nullopt;
  return inputs;
}

}  // namespace vlm
