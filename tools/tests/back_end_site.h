// A copy of the sample site with special pages added, built with vlm-build
// and served by PHP's built-in server, for the tests of the site's back-end
// as its visitors and its administrator meet it.
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/testing/program_home.h"
#include "foundation/testing/project_settings.h"
#include "platform/testing/command_output.h"
#include "platform/testing/mariadb_server.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm::testing {

// Where a test's site keeps its data, and with which PHP it is served.
enum class SiteStore { kFiles, kFilesWithoutExtensions, kDatabase };
inline const auto kEverySiteStore =
    ::testing::Values(SiteStore::kFiles, SiteStore::kFilesWithoutExtensions, SiteStore::kDatabase);
inline std::string SiteStoreName(const ::testing::TestParamInfo<SiteStore>& info) {
  switch (info.param) {
    case SiteStore::kFiles: return "WithExtensions";
    case SiteStore::kFilesWithoutExtensions: return "WithoutExtensions";
    case SiteStore::kDatabase: return "InMySql";
  }
  return "";
}
// A database of its own for a case that runs on MySQL.
inline std::optional<MariaDbDatabase> DatabaseFor(SiteStore store) {
  if (store != SiteStore::kDatabase) return std::nullopt;
  return MariaDbServer::Shared().CreateDatabase();
}

struct AddedPage {
  int id = 0;
  int type = 0;
  std::string name;
  std::vector<std::string> text = {};  // the paragraphs of the page
  std::string title = {};              // the page's title as written; the sample's when empty
  std::string folder = "en";
  std::string language = "English";
  bool isProtected = false;
  int loginPage = 0;          // the login page of a protected page
  int menuLevel = 0;          // 2: a view page of the blog or photoblog row before it
  std::string layout = {};    // a layout of the program's install/wizard/, as New Page stores it, in place of Text
  std::string elements = {};  // further elements of the page's document as stored ("<table tag=…>…</table>")
};

class BackEndSite {
 public:
  static constexpr const char* kAdminName = "admin";
  static constexpr const char* kAdminPassword = "harbour admin";
  static constexpr const char* kTablePrefix = "vlm_";

  // Pages: rows added after the sample's own; PageSettings: the sp2.ini text;
  // Database: the MySQL database the project keeps its data in, if any.
  BackEndSite(const std::vector<AddedPage>& pages, const std::string& pageSettings = "",
              std::optional<MariaDbDatabase> database = std::nullopt)
      : database_(std::move(database)) {
    std::filesystem::copy(VLM_SAMPLE_PROJECT, Project(), std::filesystem::copy_options::recursive);
    std::string table = work_.Read("demo/Web.xml");
    const size_t end = table.rfind("/>");
    const size_t start = table.rfind("<ROW ", end);
    const std::string last = table.substr(start, end + 2 - start);
    std::string rows;
    for (const AddedPage& page : pages) rows += "\n" + Row(last, page);
    table.insert(end + 2, rows);
    work_.Write("demo/Web.xml", table);
    work_.Write("demo/sp2.ini", pageSettings);
    std::string ini = work_.Read("demo/web.ini");
    // The German pages speak German to their visitors too.
    ini += "LANG_INTERFACE=0|5|\r\n";
    ini += SiteAdministratorSettings(kAdminName, kAdminPassword);
    if (database_) ini += MySqlProjectSettings(*database_, kTablePrefix);
    work_.Write("demo/web.ini", ini);
  }

  // Builds the site; the tool's output when it fails, else "". What the
  // build said stays in BuildReport either way.
  std::string Build() {
    const ToolRun run = RunTool(VLM_BUILD_TOOL, home_.path(), "--full " + Project());
    buildReport_ = run.output;
    return run.exitCode == 0 ? std::string() : run.output;
  }
  const std::string& BuildReport() const { return buildReport_; }

  std::string Project() const { return work_.path() + "demo/"; }
  // Puts Text at Path of the program folder the build runs with (before
  // Build), e.g. a stand-in for a shipped template.
  void SetProgramFile(const std::string& path, const std::string& text) {
    const std::filesystem::path file = home_.path() + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Names Url as the project's site address in place of the sample's (before Build).
  void SetSiteAddress(const std::string& url) {
    work_.Write("demo/web.ini", ReplaceAll(work_.Read("demo/web.ini"), "COMPANYURL=https://www.example.com/\r\n",
                                           "COMPANYURL=" + url + "\r\n"));
  }
  std::string Web(const std::string& path = "") const { return Project() + "web/" + path; }
  std::string Read(const std::string& webPath) const { return work_.Read("demo/web/" + webPath); }

  // Serves the built site; WithoutIni runs PHP without Debian's extensions,
  // Settings are further php.ini settings ("name=value"). The site's mails
  // are kept in a file (Mails).
  void Serve(bool withoutIni = false, int workers = 1, std::vector<std::string> settings = {}) {
    server_.reset();
    settings.push_back("sendmail_path=cat >> '" + work_.path() + "mails.txt'");
    server_ = std::make_unique<PhpServer>(
        Web(), "", PhpServerOptions{.withoutIni = withoutIni, .workers = workers, .settings = settings});
  }
  // The served site's address of Path ("/en/90.php").
  std::string Url(const std::string& path) const { return server_->Url(path); }
  // A folder of the test's own for files it writes.
  std::string Scratch() const { return work_.path(); }
  // The mails the site sent, one after the other ("" when none).
  std::string Mails() const { return work_.Read("mails.txt"); }
  // A visitor with a session of its own.
  SiteBrowser Visitor() { return SiteBrowser(server_->Url(""), work_.path() + "jar" + std::to_string(++jars_)); }
  // A visitor logged in as the site's administrator.
  SiteBrowser Administrator() {
    SiteBrowser admin = Visitor();
    const std::string token = CsrfTokenIn(admin.Get("/documents/centraladmin.php").body);
    admin.Post("/documents/centraladmin.php?action=login",
               {{"username", kAdminName}, {"password", kAdminPassword}, {"csrf", token}});
    return admin;
  }
  // Posts a form of Page (its CSRF token taken from a fresh view of it).
  HttpAnswer PostForm(const SiteBrowser& browser, const std::string& page, const std::string& action,
                      FormFields fields) {
    fields.push_back({"csrf", CsrfTokenIn(browser.Get(page).body)});
    return browser.Post(action, fields);
  }

  // The rows Sql finds in the project's database, one a line ("" without one).
  std::string DatabaseRows(const std::string& sql) const {
    return database_ ? MariaDbServer::Shared().Query(sql, database_->name) : std::string();
  }
  bool UsesDatabase() const { return database_.has_value(); }

  // The site's PHP files that php -l refuses, with what it said, and those
  // the build left empty.
  std::string PhpLintFailures() const {
    std::string failures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Web())) {
      if (entry.path().extension() != ".php") continue;
      // Data stores start empty; a script never may.
      if (entry.file_size() == 0 && !entry.path().string().ends_with(".vlm.php"))
        failures += entry.path().string() + ": empty\n";
      const CommandResult lint = RunCommand("php -l '" + entry.path().string() + "'");
      if (lint.exitCode != 0) failures += lint.output;
    }
    return failures;
  }

 private:
  static std::string Row(const std::string& sample, const AddedPage& page) {
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n";
    for (const std::string& paragraph : page.text) document += "<text>" + paragraph + "</text>\n";
    document += page.elements + "</vdoc>\n";
    if (!page.layout.empty())
      document = ReadFileBytes(std::string(VLM_SOURCE_DIR) + "program-folder/install/wizard/" + page.layout);
    auto set = [](std::string row, const std::string& column, const std::string& value) {
      return std::regex_replace(row, std::regex(" " + column + "=\"[^\"]*\""), " " + column + "=\"" + value + "\"");
    };
    std::string row = sample;
    row = std::regex_replace(row, std::regex(R"( W_SPECIALPAGEID="[^"]*")"), "");
    row = set(row, "W_ID", std::to_string(page.id));
    row = set(row, "W_INDEX", std::to_string(page.id));
    row = set(row, "W_PAGETYPE", std::to_string(page.type));
    row = set(row, "W_MENUNAME", page.name);
    row = set(row, "W_NAME", page.name);
    row = set(row, "W_LANGUAGE", page.language);
    row = set(row, "W_MENUIMAGE", page.folder);
    row = set(row, "W_MENULEVEL", std::to_string(page.menuLevel));
    row = set(row, "W_PAGE", EncodeBase64(document));
    if (!page.title.empty()) row = set(row, "W_WAPPAGE", HtmlEncode(page.title));
    const std::string extra = " W_PROTECT=\"" + std::string(page.isProtected ? "TRUE" : "FALSE") + "\" ICON=\"" +
                              std::to_string(page.loginPage) + "\"";
    return row.substr(0, row.size() - 2) + extra + "/>";
  }

  std::optional<MariaDbDatabase> database_;
  StagedProgramHome home_;
  TempFolder work_;
  std::unique_ptr<PhpServer> server_;
  int jars_ = 0;
  std::string buildReport_;
};

}  // namespace vlm::testing
