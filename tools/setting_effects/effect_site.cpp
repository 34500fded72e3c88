/*
 * Sets up a private copy of the sample project with one special page, and lets a test change that
 * page's settings, rebuild, serve and go back to an earlier state. The constructor does the
 * copying, opening, page making and first full build; after it, SaveAndBuild applies a tab and the
 * snapshot pairs (Settings, BuiltFiles and KeepData with their counterparts) undo what a setting
 * or a visit changed. Serve must run before Visitor or Administrator, which use its server. The
 * project and its page table are shared through global accessors, so methods that move the table's
 * cursor set it on the page again.
 */
#include "tools/setting_effects/effect_site.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "foundation/testing/project_settings.h"
#include "platform/dataset/dataset.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm::testing {
namespace {

namespace fs = std::filesystem;

// The site's data and sessions: what a visit writes, not what a build does.
bool IsDataPath(const std::string& relative) { return relative.starts_with("vlm_data/"); }

// Empty lines are dropped, and a last line without a newline still counts because a failed find is
// cut to the text's size: "a\n\nb" gives "a" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

EffectSite::EffectSite(const EffectPage& page) : page_(page) {
  if (page.mysql) database_ = MariaDbServer::Shared().CreateDatabase();
  fs::copy(VLM_SAMPLE_PROJECT, work_.path() + "demo", fs::copy_options::recursive);
  work_.Write("demo/web.ini", work_.Read("demo/web.ini") + ProjectIni());
  // A podcast's episode.
  work_.Write("episode.mp3", "ID3\x03" + std::string(200, '\x01'));
  ports_ = std::make_unique<tools::HeadlessBuildPorts>();
  if (OpenProject(work_.path(), "demo", false, false) != kOpenOk) {
    failure_ = "the copy of the sample did not open";
    return;
  }
  open_ = true;
  TWeb_Module& module = *Project()->webModule;
  NewPageRequest request;
  request.language = "English";
  request.menu = "Start";
  request.folder = "en";
  request.name = "Special";
  request.contentTemplate = page.layout;
  request.pageType = page.pageType;
  request.interactive = false;
  pageId_ = module.CreatePage(request);
  if (pageId_ == 0) {
    failure_ = "New Page made no page";
    return;
  }
  // The kind's switches are laid over the stored values and saved before the full build, so the
  // first built site already has them.
  sp_panel::PanelState tab = LoadTab();
  for (const auto& [name, value] : page.tabValues) tab.values[name] = value;
  tab.Save();
  if (!module.PrepareProject({})) failure_ = "the full build was refused";
  dm().FinishTableSave();
}

EffectSite::~EffectSite() {
  // PHP is stopped before the project closes and the work folder goes. CloseProject runs only if
  // opening succeeded, while ports_ still exists, as members are destroyed after this body.
  server_.reset();
  if (open_) CloseProject();
}

std::string EffectSite::ProjectIni() const {
  // The owner's mails go out from the start, as on a site whose owner gave the program an address.
  std::string ini = SiteAdministratorSettings(kAdminName, kAdminPassword) +
                    "DEF_EMAIL=owner@example.com\r\nDEF_EMAIL_FROM=site@example.com\r\n";
  if (database_) ini += MySqlProjectSettings(*database_, "vlm_");
  return ini;
}

std::string EffectSite::PageUrl(int pageId, bool script) const {
  // A script page's script sits beside its page, named after its id.
  const std::string suffix = ScriptSuffix(page_.pageType);
  // "/en/" matches the folder given to New Page in the constructor. A type with an empty suffix
  // falls through to the ordinary page lookup.
  if (script && !suffix.empty()) return "/en/" + std::to_string(pageId) + suffix;
  return "/" + GetPageUrlById(dm(), false, script, pageId);
}

sp_panel::PanelState EffectSite::LoadTab() const {
  Dataset& pages = dm().tabWeb;
  // The cursor must stand on the page before W_MENUIMAGE is read below, since the field gives the
  // value of the current row.
  LocatePage(pages, pageId_);
  sp_panel::PanelState tab;
  tab.Load({.pageType = page_.pageType,
            .pageId = pageId_,
            .languageIndex = 1,
            .folder = pages.FieldByName("W_MENUIMAGE").AsString(),
            .file = std::to_string(pageId_) + ".html"});
  return tab;
}

std::string EffectSite::SaveAndBuild(sp_panel::PanelState& tab) {
  LocatePage(dm().tabWeb, pageId_);
  tab.MarkChanged();
  tab.Save();
  const bool built = Project()->webModule->BuildSite({});
  dm().FinishTableSave();
  return built ? "" : "the build was refused";
}

EffectSite::StoredSettings EffectSite::Settings() const {
  // Block 0 is read apart because the loop below takes its ids from the page table's rows.
  StoredSettings settings{.blocks = {{0, pageSettingsStore().GetPageSettings(0)}},
                          .notify = WebIni()->DEF_EMAIL,
                          .sender = WebIni()->DEF_EMAIL_FROM};
  Dataset& pages = dm().tabWeb;
  for (pages.First(); !pages.Eof(); pages.Next()) {
    const int id = PageIdOf(pages);
    settings.blocks[id] = pageSettingsStore().GetPageSettings(id);
  }
  // The loop leaves the cursor past the last row, so it is set back on the special page.
  LocatePage(pages, pageId_);
  return settings;
}

void EffectSite::PutBack(const StoredSettings& settings) const {
  // Blocks that still match are not written again. This restores stored settings only; the built
  // files need the other PutBack.
  for (const auto& [id, block] : settings.blocks)
    if (pageSettingsStore().GetPageSettings(id) != block) pageSettingsStore().PutPageSettings(id, block);
  WebIni()->DEF_EMAIL = settings.notify;
  WebIni()->DEF_EMAIL_FROM = settings.sender;
}

std::map<std::string, std::string> EffectSite::BuiltFiles(bool scripts) const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(Web())) {
    if (!entry.is_regular_file()) continue;
    // Keys use forward slashes on every platform, which the "vlm_data/" check and the rebuilt
    // "demo/web/" paths rely on.
    const std::string relative = fs::relative(entry.path(), Web()).generic_string();
    if (IsDataPath(relative) || (!scripts && entry.path().extension() == ".php")) continue;
    files[relative] = ReadFileBytes(entry.path().string());
  }
  return files;
}

void EffectSite::PutBack(const std::map<std::string, std::string>& files) const {
  // The map must come from BuiltFiles(true): the current files are listed with scripts, so with a
  // map taken without them each .php file would count as new and be removed. The site's data is in
  // neither list and stays untouched.
  for (const auto& [path, bytes] : BuiltFiles(true)) {
    const auto kept = files.find(path);
    if (kept == files.end())
      fs::remove(Web(path));
    else if (kept->second != bytes)
      work_.Write("demo/web/" + path, kept->second);
  }
  // The first loop sees just the files that exist now, so those deleted since the snapshot are
  // written here.
  for (const auto& [path, bytes] : files)
    if (!fs::exists(Web(path))) work_.Write("demo/web/" + path, bytes);
}

std::string EffectSite::KeepData() {
  fs::remove(work_.path() + "mails.txt");
  fs::remove_all(work_.path() + "kept-data");
  if (fs::exists(Web("vlm_data"))) fs::copy(Web("vlm_data"), work_.path() + "kept-data", fs::copy_options::recursive);
  if (!database_) return "";
  // The list is stored because RestoreData uses it to tell the site's own tables from those a
  // visit created.
  keptTables_ = SplitLines(MariaDbServer::Shared().Query("SHOW TABLES", database_->name));
  std::string sql;
  for (const std::string& table : keptTables_)
    sql += "DROP TABLE IF EXISTS kept_" + table + "; CREATE TABLE kept_" + table + " LIKE " + table +
           "; INSERT INTO kept_" + table + " SELECT * FROM " + table + ";";
  return MariaDbServer::Shared().Query(sql, database_->name);
}

std::string EffectSite::RestoreData() {
  // The folder is removed before copying, so files a visit added do not survive. If no data was
  // kept, it stays absent.
  fs::remove_all(Web("vlm_data"));
  if (fs::exists(work_.path() + "kept-data"))
    fs::copy(work_.path() + "kept-data", Web("vlm_data"), fs::copy_options::recursive);
  fs::remove(work_.path() + "mails.txt");
  if (!database_) return "";
  // With the checks off, tables can be dropped and refilled in any order, whatever keys link them.
  std::string sql = "SET FOREIGN_KEY_CHECKS = 0;";
  for (const std::string& table : SplitLines(MariaDbServer::Shared().Query("SHOW TABLES", database_->name)))
    if (!table.starts_with("kept_") && std::find(keptTables_.begin(), keptTables_.end(), table) == keptTables_.end())
      sql += "DROP TABLE " + table + ";";
  // Only the tables a visit changed are made anew (as a visit may add
  // columns); the numbering starts again after the kept rows, so new rows
  // get the ids they got in the first round.
  std::string tables;
  for (const std::string& table : keptTables_) tables += (tables.empty() ? "" : ",") + table + ",kept_" + table;
  std::map<std::string, std::string> sums;
  if (!tables.empty())
    for (const std::string& line :
         SplitLines(MariaDbServer::Shared().Query("CHECKSUM TABLE " + tables, database_->name)))
      sums[line.substr(line.find('.') + 1, line.find('\t') - line.find('.') - 1)] = line.substr(line.find('\t') + 1);
  for (const std::string& table : keptTables_)
    if (sums[table] != sums["kept_" + table])
      sql += "DROP TABLE " + table + "; CREATE TABLE " + table + " LIKE kept_" + table + "; INSERT INTO " + table +
             " SELECT * FROM kept_" + table + ";";
  return MariaDbServer::Shared().Query(sql, database_->name);
}

void EffectSite::Serve() {
  // php -S keeps compiled scripts (opcache is on for the built-in server) and
  // looks at a script's time again only every few seconds, by whole seconds:
  // a page rebuilt for the next setting would be answered by the previous
  // setting's script for part of a round, or all of it.
  server_ = std::make_unique<PhpServer>(
      Web(), "",
      PhpServerOptions{.settings = {"sendmail_path=cat >> '" + work_.path() + "mails.txt'", "opcache.enable=0"}});
}

SiteBrowser EffectSite::Visitor() {
  // The counter gives each browser a jar of its own, so sessions are not shared between rounds.
  // MaskVarying hides the number.
  return SiteBrowser(server_->Url(""), work_.path() + "jar" + std::to_string(++jars_));
}

SiteBrowser EffectSite::Administrator() {
  // The login form's token must be read and posted by the same browser, as it belongs to that
  // browser's session.
  SiteBrowser admin = Visitor();
  const std::string token = CsrfTokenIn(admin.Get("/documents/centraladmin.php").body);
  admin.Post("/documents/centraladmin.php?action=login",
             {{"username", kAdminName}, {"password", kAdminPassword}, {"csrf", token}});
  return admin;
}

std::string EffectSite::Mails() const { return work_.Exists("mails.txt") ? work_.Read("mails.txt") : ""; }

}  // namespace vlm::testing
