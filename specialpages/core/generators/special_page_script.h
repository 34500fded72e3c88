// What every special-page generator does the same way: it stands on the page
// record (a TPage), reads the page's settings, loads its kind's template from
// the program's shared folder, fills it and writes the PHP script into the
// project's web folder, with the kind's engine and empty data files in
// web/vlm_data/.
#pragma once
#include <string>

#include "site/core/pages/tpage.h"

namespace vlm {

class TWebIni;

// Program folder + "webtemplates/___shared/".
std::string SharedTemplatesFolder();

// Copies SourceFolder + SourceName to DataFolder + DestName unless the
// destination holds the same bytes already, so a mended engine reaches the
// site whatever its size and an unchanged one is not uploaded again. A
// storage that ships no engine of its own (MySQL, so far) runs FallbackName,
// the flat-file engine, under its own DestName. Nothing is copied when
// neither source exists. The data folder is made when missing; a failed copy
// is not reported.
void InstallEngineScript(const std::string& sourceFolder, const std::string& sourceName, const std::string& dataFolder,
                         const std::string& destName, const std::string& fallbackName = "");

class SpecialPageScript : public TPage {
 public:
  // Page stands on the page's record; Settings are the open project's;
  // Mobile is 1 for the mobile site's copy.
  SpecialPageScript(Dataset& page, TWebIni& settings, int mobile = 0);

  // The page's setting, trimmed; when missing or blank, the default of the
  // kind's settings tab (setting_defaults.h), or Fallback for a key the tab
  // does not store.
  std::string Setting(const std::string& key, const std::string& fallback = "") const;
  // A stored URL-encoded text as a PHP literal: a subject as it is, a
  // message with its "##" turned into line breaks.
  std::string SubjectLiteral(const std::string& key, const std::string& fallback = "") const;
  std::string MessageLiteral(const std::string& key, const std::string& fallback = "") const;
  // A stored switch or number as the script takes it (script_literals.h).
  std::string SwitchSetting(const std::string& key, const std::string& fallback = "") const;
  std::string NumberSetting(const std::string& key, const std::string& fallback = "") const;
  int IntSetting(const std::string& key, const std::string& fallback = "") const;
  // The social network's comment box of Facebook Comments as a PHP literal
  // ("" when the page has it off; social_comments_box.h).
  std::string SocialCommentsSetting() const;

  std::string WebFolder() const;
  std::string DataFolder() const { return WebFolder() + "vlm_data/"; }
  bool MySql() const;
  // The page's link file name (its script, e.g. "12_calendar.php").
  std::string LinkFileName();
  // Web folder + script folder + link file name.
  std::string OutputPath();

  // Script := the template file's text ("" when missing); then the editor
  // and path placeholders, %FRAME% (FillFrame) and %STORAGE% ("mysql" or
  // "files"). A storage without a template of its own (MySQL, so far) takes
  // FallbackPath, the flat-file template, which names its storage by that
  // placeholder; "%SMENU_LINE%" takes the template's line of a sub-menu entry.
  void LoadTemplate(const std::string& path, const std::string& fallbackPath = "");
  // "%FRAME%" := the page's frame (special_page_frame.h) as a literal.
  void FillFrame();
  // The kind's language set into the data folder.
  void InstallLanguageSet(int pageType);
  // Every $timeline_lang="en" gets the page language's timeline code.
  void FillTimelineLanguage();
  // "%RSSSETTINGS%" := the feed settings array of SharedFile; WithTitle puts
  // the page's title and description in place of the template's samples.
  void FillFeedSettings(const std::string& sharedFile, bool withTitle);
  // Writes Script to Path when its text changed.
  void WriteScript(const std::string& path);
  // Flat-file projects: the kind's empty data files, each only when missing.
  void CreateDataFiles(int pageType, bool rssCache);

 protected:
  TWebIni& settings_;
  // The kind whose settings tab gives the defaults: the page's own.
  int settingsKind_ = 0;

 private:
  std::string SettingIn(const std::string& block, const std::string& key, const std::string& fallback) const;
};

}  // namespace vlm
