// The open site project: its folder and name, its settings and its operations
// module. One exists at a time, reached through Project(); OpenProject is the
// only way one becomes open.
#pragma once
#include <memory>
#include <string>

#include "site/core/table/tdm.h"

namespace vlm {

class TModule;
class TWeb_Module;
class TWeb_Tree;
class TWebIni;

class TProject {
 public:
  // folder ends with "/". The state code tells the outcome: 127 usable, 1 no
  // folder, 9 no page-table file, 12 folder not writable, 3 the table file
  // could not be attached. Throws FileError when the settings cannot be read.
  TProject(const std::string& folder, const std::string& name);
  // Saves the missing-files list, logs "stop", closes the page table (saving
  // Web.xml and its compact copy), saves and frees the settings, frees the module.
  ~TProject();
  TProject(const TProject&) = delete;
  TProject& operator=(const TProject&) = delete;

  void LogHistory(const std::string& action, const std::string& detail);
  // Creates the project's folder set when missing and copies the shared scripts into web/.
  void CreateFolders();
  // Names of web/'s subfolders (CRLF lines) without the program's own folders
  // and the field list of extra names.
  std::string ListWebFolders(const std::string& extraExcluded) const;
  // "%25SITE_URL%25" (any case) and "%SITE_URL%" replaced by the site address.
  std::string ReplaceSiteUrl(const std::string& text) const;
  // The central administration's address on the server (empty, after telling
  // the user, when no site address is set); with `open` it is opened when the
  // upload list shows the script was uploaded, else "Please do upload first!".
  std::string OpenAdminOnServer(bool open);
  // Lets the user pick a picture and makes it the site's favicon.
  void ChooseFavicon();
  // Runs the project optimiser once over the generated site.
  void OptimizeProject();
  // The Duplicate Language command (language_copy.h): copies the language
  // selected in Tree (or the main tree) into a new one the user names.
  bool DuplicateLanguage(TWeb_Tree* tree, std::string& newNames);
  // Whether the page table in dm() is this project's.
  bool OwnsPageTable() const;

  TModule* module = nullptr;               // the operations module as other parts see it
  std::unique_ptr<TWeb_Module> webModule;  // created when the project is bound
  int stateCode = 127;
  std::string name;
  std::string folder;
  std::string imagesFolder;
  std::unique_ptr<TWebIni> settings;

 private:
  void SetProgramValues();
  int AttachPageTable();
};

// The open project; nullptr while none is open.
TProject* Project();
// Installs a project as the open one (nullptr frees the one open).
void SetProject(std::unique_ptr<TProject> project);
// Frees the open project, if any.
inline void FreeProject() { SetProject(nullptr); }

// Deletes the button factory's temporary pictures of the open project.
void DeleteButtonTempFiles();
// 1 right-to-left, anything else left-to-right.
void ApplyBidiMode(int mode);

}  // namespace vlm
