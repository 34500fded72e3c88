// One special page of the fixture site built with the shipped engines and
// the given settings, served by PHP's built-in server, for tests of what a
// visitor of the page gets.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "specialpages/tests/special_site.h"

namespace vlm::testing {

class EngineSite {
 public:
  EngineSite(int pageId, const std::string& settings) : pageId_(pageId) {
    site.UseShippedTemplates();
    site.Page(pageId);
    site.module.tabWeb.Edit();
    site.module.tabWeb.FieldByName("W_PROTECT").SetBoolean(false);
    site.module.tabWeb.Post();
    // The mail script a build installs with the administration.
    std::filesystem::create_directories(site.Web("vlm_data"));
    std::filesystem::copy_file(site.sandbox.App() + "webtemplates/___shared/mail5.php", site.Web("vlm_data/mail5.php"));
    Rebuild(settings);
  }
  void Rebuild(const std::string& settings) {
    site.store.PutPageSettings(pageId_, settings);
    site.Generate(pageId_);
  }

  // Adds Record (a PHP array expression) to the site's Table, as the engine
  // would have stored it.
  void Add(const std::string& table, const std::string& record) const {
    const std::string script = site.sandbox.root.Write(
        "add.php", "<?php require '" + site.Web("documents/vlm_store.php") + "'; exit(vlm_store()->add('" + table +
                       "', " + record + ") === false ? 1 : 0);");
    const CommandResult run = RunCommand("php '" + script + "'");
    if (run.exitCode != 0) throw std::runtime_error("cannot add to " + table + ": " + run.output);
  }
  // The records of Table as the PHP of var_export.
  std::string Records(const std::string& table) const {
    return RunCommand("php -r \"require '" + site.Web("documents/vlm_store.php") +
                      "'; var_export(vlm_store()->records('" + table + "'));\"")
        .output;
  }

  // A visitor of the site with cookies of their own (Name tells two apart).
  // The server compiles a rebuilt script again at once.
  SiteBrowser Visitor(const std::string& name = "visitor") {
    std::filesystem::create_directories(Sessions());
    if (!server)
      server = std::make_unique<PhpServer>(
          site.Web(), "",
          PhpServerOptions{.settings = {mailSetting, "opcache.revalidate_freq=0", "session.save_path=" + Sessions()}});
    return SiteBrowser(server->Url(""), site.sandbox.root.path() + name + ".jar");
  }
  // A visitor whose session has the administrator logged in, or the
  // registered user UserId.
  SiteBrowser LoggedIn(const std::string& name, const std::string& userId = "") {
    const std::string session = "vlmtest" + name;
    site.sandbox.root.Write(
        "sessions/sess_" + session,
        userId.empty() ? "vlm_admin|b:1;" : "vlm_user|s:" + std::to_string(userId.size()) + ":\"" + userId + "\";");
    site.sandbox.root.Write(name + ".jar", "127.0.0.1\tFALSE\t/\tFALSE\t0\tPHPSESSID\t" + session + "\n");
    return Visitor(name);
  }
  std::string Mails() const { return ReadFileBytes(site.sandbox.root.path() + "mails.txt"); }

  SpecialSite site;

 private:
  std::string Sessions() const { return site.sandbox.root.path() + "sessions"; }
  int pageId_;
  std::string mailSetting = "sendmail_path=cat >> '" + site.sandbox.root.path() + "mails.txt'";
  std::unique_ptr<PhpServer> server;
};

}  // namespace vlm::testing
