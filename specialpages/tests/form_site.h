// A small site for the form tests: a settings sandbox whose program folder
// holds the shipped shared templates and language sets, a page table of a
// few pages in memory, and an in-memory page settings store.
#pragma once
#include <filesystem>
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/core/admin/site_library.h"

namespace vlm::testing {

class FormSite {
 public:
  explicit FormSite(const std::string& extraSettings = "") {
    namespace fs = std::filesystem;
    const std::string source = std::string(VLM_PROGRAM_DATA_DIR);
    fs::create_directories(sandbox.App() + "webtemplates");
    fs::copy(source + "webtemplates/___shared", sandbox.App() + "webtemplates/___shared",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(source + "presets", sandbox.App() + "presets",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    sandbox.WriteWebIni("SITELANGUAGES=English|Deutsch|\r\nLANG_INTERFACE=0|5|\r\nLANG_CHARSETS=0|0|\r\n" +
                        extraSettings);
    // The handlers' scripts build on the site's shared PHP, which every build installs.
    InstallSiteLibrary(sandbox.App() + "webtemplates/___shared/", Web() + "documents/");
    settings = sandbox.Open();
    previousSettings_ = SetWebIni(settings.get());
    previousDm_ = setDm(&data);
    previousStore_ = setPageSettingsStore(&store);
    data.tabWeb.CreateDataSet({{"W_ID", FieldType::Integer},
                               {"W_INDEX", FieldType::Integer},
                               {"W_PAGETYPE", FieldType::Integer},
                               {"W_LANGUAGE", FieldType::String, 50},
                               {"W_MENUNAME", FieldType::String, 100},
                               {"W_SPECIALPAGEID", FieldType::String, 100},
                               {"W_MENUIMAGE", FieldType::String, 100},
                               {"W_PAGEBODYTAG", FieldType::String, 200},
                               {"W_BIDI", FieldType::Integer},
                               {"W_CHANGED", FieldType::Boolean}});
  }
  ~FormSite() {
    setPageSettingsStore(previousStore_);
    setDm(previousDm_);
    SetWebIni(previousSettings_);
  }
  FormSite(const FormSite&) = delete;
  FormSite& operator=(const FormSite&) = delete;

  // Adds a page (file name + ".html" in Folder, "--root--" the site root)
  // and leaves the table on it.
  Dataset& AddPage(int id, int type, const std::string& fileName, const std::string& folder = "--root--",
                   const std::string& language = "English") {
    data.tabWeb.Append();
    data.tabWeb.FieldByName("W_ID").SetInteger(id);
    data.tabWeb.FieldByName("W_INDEX").SetInteger(id);
    data.tabWeb.FieldByName("W_PAGETYPE").SetInteger(type);
    data.tabWeb.FieldByName("W_LANGUAGE").SetString(language);
    data.tabWeb.FieldByName("W_MENUNAME").SetString(fileName);
    data.tabWeb.FieldByName("W_SPECIALPAGEID").SetString(fileName);
    data.tabWeb.FieldByName("W_MENUIMAGE").SetString(folder);
    data.tabWeb.Post();
    data.tabWeb_clone.CloneCursor(data.tabWeb);
    return Page(id);
  }
  Dataset& Page(int id) {
    data.tabWeb.Locate("W_ID", Value(id));
    return data.tabWeb;
  }

  std::string Web() const { return sandbox.Project() + "web/"; }
  std::string Read(const std::string& webPath) const { return LoadTextFile(Web() + webPath); }
  bool Exists(const std::string& webPath) const { return std::filesystem::exists(Web() + webPath); }
  // "No syntax errors" when PHP reads the site's file.
  std::string PhpLint(const std::string& webPath) const {
    return CommandOutput("php -l '" + Web() + webPath + "' 2>&1");
  }
  // Tidy's exit code for a page written into the site (0 clean, 1 warnings, 2 errors).
  CommandResult Tidy(const std::string& name, const std::string& html) const {
    SaveTextFile(Web() + name, html);
    return RunCommand("tidy -e -q '" + Web() + name + "' 2>&1");
  }

  SettingsSandbox sandbox;
  std::unique_ptr<TWebIni> settings;
  Tdm data;
  InMemoryPageSettingsStore store;

 private:
  TWebIni* previousSettings_ = nullptr;
  Tdm* previousDm_ = nullptr;
  PageSettingsStore* previousStore_ = nullptr;
};

// A form block as the forms plugin writes it: Settings (CRLF lines) encoded
// into the parameters chunk, then the layout.
inline std::string FormBlock(const std::string& settings, const std::string& layout) {
  return "<FORM_BODY><params>" + EscapeNonWordChars(settings, "%") + "</params>" + layout + "</FORM_BODY>";
}

// A page around a body, with the head markers generated pages carry.
inline std::string PageAround(const std::string& body) {
  return "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Page</title>\r\n"
         "<!--scripts-->\r\n<!--endscripts-->\r\n</head>\r\n<body>\r\n" +
         body + "\r\n</body>\r\n</html>\r\n";
}

}  // namespace vlm::testing
