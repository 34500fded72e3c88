// The folders the site's back-end is installed from and into. Every text
// ends with "/".
#pragma once
#include <cstdint>
#include <string>

namespace vlm {

class TWebIni;

struct AdminFolders {
  std::string program;    // the program folder
  std::string shared;     // webtemplates/___shared/ of the program
  std::string project;    // the project folder
  std::string templ;      // the project's template/
  std::string web;        // web/
  std::string data;       // web/vlm_data/
  std::string documents;  // web/documents/
  std::string scripts;    // web/extimages/scripts/
  std::string extdocs;    // web/extdocs/

  static AdminFolders Of(const TWebIni& settings, const std::string& programFolder);
};

// The file steps of the installer. Sources that are missing load as "" and
// copy nothing.
std::string LoadSource(const std::string& fileName);
// Copies only when Dest does not exist yet.
void CopyWhenMissing(const std::string& source, const std::string& dest);
// Copies unless Dest exists with Source's byte size.
void CopyUnlessSameSize(const std::string& source, const std::string& dest);
// Copies the files of Source's tree that differ from Dest's (links are not
// followed), so a tree copied at every build keeps its file times.
void CopyTreeIfChanged(const std::string& source, const std::string& dest);
// Writes only a changed text, so an unchanged file keeps its time and is not
// uploaded again. An empty text (its shared source is missing) is never
// written: the site would answer it with a blank page.
void WriteIfChanged(const std::string& fileName, const std::string& text);
// The shared script a site gets: a database project takes the database
// edition (DatabaseName) where the program ships one, else the common script,
// which keeps its records through the site's store in either project.
std::string SharedScriptName(const TWebIni& settings, const AdminFolders& folders, const std::string& commonName,
                             const std::string& databaseName);
// Creates an empty file when none is there.
void CreateEmptyWhenMissing(const std::string& fileName);
// A package is (re)installed when its size differs from the size remembered
// at its last installation; the stamp then takes the new size.
bool PackageChanged(const std::string& package, int& stamp);

}  // namespace vlm
