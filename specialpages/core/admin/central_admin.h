// The installer of the site's back-end: after every build it puts the
// administration script with the login data, the shared functions script,
// the search, counter, poll, mail, editing and database scripts, the online
// editor and the script libraries into the project's web folder. Generated
// texts are written only when they changed, packages unpacked only when
// their size changed, so a build re-uploads nothing that stayed the same.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class Dataset;
class TWebIni;

class TCentralAdmin {
 public:
  // TextStyleNames: the names of the site's text styles, in sheet order (the
  // online editor lists them); Pages: the page table (may be null), for the
  // home-page links of the scripts.
  TCentralAdmin(TWebIni& settings, std::string programFolder, std::vector<std::string> textStyleNames, Dataset* pages);

  // Installs the whole file set. Size stamps and CA_GRAPH_COLORS change in
  // the settings, which the project saves.
  void WriteScripts();

 private:
  void WriteAdminScript();
  TWebIni& settings_;
  std::string programFolder_;
  std::vector<std::string> textStyleNames_;
  Dataset* pages_;
};

}  // namespace vlm
