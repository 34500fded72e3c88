#include "generation/core/sitemaps/site_index_inputs.h"

#include <sys/stat.h>

#include "platform/dataset/dataset.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/settings/web_ini_keys.h"

namespace vlm {
namespace {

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

// Every key's value, read-only ones too: the walk reads the languages'
// lists, the code pages, the naming rules and the editable pages.
std::string SettingsText(const WebIniValues& settings) {
  std::string text;
  for (const WebIniKey& key : WebIniKeys()) text.append(WebIniValueText(settings, key)).append("\n");
  return text;
}

// The index reads the project's settings besides those it is given.
std::string AllSettingsText(const TWebIni& settings) {
  const TWebIni* project = WebIni();
  return SettingsText(settings) + (project && project != &settings ? SettingsText(*project) : std::string());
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

}  // namespace

SiteIndexInputs SiteIndexInputs::Take(const std::string& projectFolder, const Dataset& pages,
                                      const TWebIni& settings, const std::vector<int>& pageSettingIds) {
  SiteIndexInputs inputs;
  inputs.folder_ = projectFolder;
  inputs.table_ = pages.TableNumber();
  inputs.rows_ = pages.RowsStamp();
  inputs.columns_ = ColumnStamps(pages);
  inputs.order_ = pages.IndexFieldNames();
  inputs.settingsText_ = AllSettingsText(settings);
  inputs.homePages_ = settings.HOMEPAGES;
  for (const int id : pageSettingIds) inputs.pageSettings_.emplace_back(id, pageSettingsStore().GetPageSettings(id));
  inputs.files_ = FileStamps(projectFolder);
  return inputs;
}

bool SiteIndexInputs::Unchanged(const std::string& projectFolder, const Dataset& pages,
                                const TWebIni& settings) const {
  if (table_ == 0 || folder_ != projectFolder || table_ != pages.TableNumber() || rows_ != pages.RowsStamp() ||
      order_ != pages.IndexFieldNames() || columns_ != ColumnStamps(pages) || files_ != FileStamps(projectFolder))
    return false;
  for (const auto& [id, content] : pageSettings_)
    if (pageSettingsStore().GetPageSettings(id) != content) return false;
  return settingsText_ == AllSettingsText(settings);
}

}  // namespace vlm
