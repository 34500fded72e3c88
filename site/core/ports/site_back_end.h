// The site's back-end that every build installs after its pages: the
// administration script with its login data and the PHP and script files the
// special pages share. The special pages subsystem installs its
// implementation; the headless default does nothing and says so once.
#pragma once

namespace vlm {

class TWebIni;

class SiteBackEnd {
 public:
  virtual ~SiteBackEnd() = default;
  // Writes the back-end of the open project's site into its web folder;
  // settings it keeps (size stamps, chart colours) change in Settings.
  virtual void WriteAdminScripts(TWebIni& settings);
};

SiteBackEnd& siteBackEnd();
SiteBackEnd* setSiteBackEnd(SiteBackEnd* backEnd);  // nullptr: the headless default

}  // namespace vlm
