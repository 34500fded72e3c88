// TWebIni: the settings of one site project, kept in "web.ini" in the project
// folder. One member per key (WebIniValues); the file is read at creation and
// written whole by SaveSettings and, with save-on-free, by the destructor.
#pragma once
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "site/core/settings/web_ini_keys.h"

namespace vlm {

class SettingsLines;

// The https address of a jQuery version on the content delivery network
// published pages load it from.
std::string JQueryCdnAddress(const std::string& version);

class TWebIni : public WebIniValues {
 public:
  // Loads at once; projectFolder ends with "/" ("\" is read as "/").
  // Throws FileError when neither web.ini nor its copy can be read.
  TWebIni(const std::string& projectFolder, bool saveOnFree, const std::string& projectName);
  // Saves first with save-on-free; a failed save is reported, never thrown.
  ~TWebIni();
  TWebIni(const TWebIni&) = delete;
  TWebIni& operator=(const TWebIni&) = delete;

  void LoadSettings();
  // Writes every key in the file's order; a failed write is retried once after
  // 5000 ms, and a second failure throws FileError (the members stay as they are).
  void SaveSettings();
  // SaveSettings for callers that go on after a failed save: the failure is
  // shown to the user and false returned.
  bool TrySaveSettings();

  const std::string& ProjectFolder() const { return projectFolder_; }
  const std::string& ProjectName() const { return projectName_; }
  std::string WebIniPath() const { return projectFolder_ + "web.ini"; }

  // Derived at load.
  std::string templateSourceFolder;   // program webtemplates/<template>/<style>/
  std::string projectTemplateFolder;  // project template/
  std::string userTemplateFolder;     // project template_user/
  std::string floatLoginDefinition;   // text of the float-login .ini, or empty
  // Run-time caches kept by the editors.
  std::string buttonImageExtension;
  std::string footerRuleCache;

  // Script tags loading jQuery (CDN or the site's copy) and "jquery_utils.js".
  std::string GetJQueryScriptTags(bool mobile) const;
  bool IsXhtml() const { return HTML_OUTPUT == "XHTML"; }
  int NextSlideId() { return SLIDEID++; }

  // Adding a content-builder page switches the content builder on.
  void AddEditablePage(int pageId, bool contentBuilder = true);
  void RemoveEditablePage(int pageId);
  bool HasEditablePages() const { return !EDITABLEPAGES.empty(); }
  bool IsEditablePage(int pageId) const;

  void SetDefaultEmail(const std::string& address);
  std::string GetDefaultEmail() const;
  void SetDefaultEmailFrom(const std::string& address);
  std::string GetDefaultEmailFrom() const { return DEF_EMAIL_FROM; }

  void SyncLoginForms();
  void AddRequestMacro(int formId, const std::string& macroName);
  void RequestMenuRefresh() { REFRESHMENUS = true; }
  void ClearMenuRefresh() { REFRESHMENUS = false; }

  // Site languages and the lists with one entry per language.
  void CollectLanguages(std::span<const std::string> pageLanguages);
  void AddLanguage(const std::u16string& name, const std::string& footerId, int charset, int bidiMode, int searchId,
                   int errorId, int profileId);
  void MoveLanguage(const std::u16string& language, const std::u16string& before);
  void DeleteLanguage(const std::u16string& name, std::string& footerId);
  void RenameLanguage(int position, const std::u16string& newName);
  int GetLanguageCount() const;
  // The name as page records keep it in W_LANGUAGE and builds compare it:
  // UTF-8 in UTF-8 projects, else in the language's code page.
  std::string GetLanguageName(int position) const;
  std::u16string GetLanguageDisplayName(int position) const;
  // Every language's display name in list order, in time linear in the lists
  // (a loop over GetLanguageDisplayName is quadratic).
  std::vector<std::u16string> GetLanguageDisplayNames() const;
  // The position of the language named so (0: none), the name as records
  // keep it or as shown (UTF-8); blanks around it and ASCII case do not count.
  int GetLanguageIndex(std::string_view name) const;
  int GetLanguageIndex(const std::u16string& name) const;
  // The language named so (as records keep it or as shown) in the form
  // GetLanguageName gives; a name of no language comes back as it is.
  std::string StoredLanguageName(std::string_view name) const;
  int GetLanguageCharset(const std::u16string& name) const;
  int GetLanguageCharsetByIndex(int position) const;
  int GetLanguageBidiMode(const std::u16string& name) const;
  int GetBidiModeByIndex(int position) const;
  int GetFooterCharset(const std::string& footerId) const;
  std::u16string GetFooterLanguageName(const std::string& footerId) const;
  void GetInnovaLanguage(const std::u16string& name, int& position, std::string& language) const;
  void GetTinyLanguage(const std::u16string& name, int& position, std::string& code) const;
  std::string GetInterfaceLanguageCode(int position) const;
  std::string GetHtmlLanguageCode(int position) const;
  std::string GetJsDateFormat(const std::u16string& name) const;
  void SetLanguageSearchId(int position, int pageId);
  void SetLanguageProfileId(int position, int pageId);
  void SetLanguageErrorId(int position, int pageId);
  std::u16string GetLanguageList() const;
  std::string GetInterfaceLanguageList() const;
  std::string GetDateFormatList() const;
  std::string GetTimeFormatList() const;
  std::string GetSearchIdList() const;
  std::string GetProfileIdList() const;
  std::string GetErrorIdList() const;
  // TEMPLATE_BACKGROUNDTAG from the project's template, read again when the
  // template was put in place after loading.
  void SetTemplateBackground();

 private:
  SettingsLines ReadRecoveredLines();
  void ReadKeys(const SettingsLines& lines);
  void ApplyCorrections(const SettingsLines& lines);
  void CompleteLanguageLists(const SettingsLines& lines);
  void SetTemplateValues();
  void SetFloatLoginDefinition();
  void SetOutputValues() const;
  std::string BuildFileText();
  std::string LanguageListEntry(const std::string& list, int position) const;

  std::string projectFolder_;
  std::string projectName_;
  bool saveOnFree_;
};

// The placeholder address the mail settings show; never taken as an address.
inline constexpr const char* kPlaceholderEmail = "name@example.com";

bool IsEmailPartValid(std::string_view text);
bool IsValidEmail(std::string_view address);

// The password of one of the password keys as stored (protected, or the older
// character-shifted form); empty when it cannot be decrypted.
std::string RevealWebIniPassword(std::string_view stored);

// The image maps of a template's images folder, each name with its ".map"
// and followed by "|": the template's pictures the user may replace
// (EDITABLEIMAGES).
std::string TemplateImageMaps(const std::string& imagesFolder);

// The open project's settings; nullptr while no project is open.
TWebIni* WebIni();
// Returns the instance that was set before.
TWebIni* SetWebIni(TWebIni* settings);

}  // namespace vlm
