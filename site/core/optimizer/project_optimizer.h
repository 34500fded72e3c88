// The project optimiser: removes from the generated site the media files no
// page, script or style sheet refers to any more. Only files found by listing
// real folders under the project's web/ and images/ are ever deleted.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "site/core/optimizer/optimization_cache.h"
#include "site/core/optimizer/optimizer_ports.h"
#include "site/core/optimizer/used_names.h"

namespace vlm {

inline constexpr const char* kDefaultCleanExt =
    "*.flv|*.xml|*.jpg|*.jpeg|*.gif|*.aud|*.mp3|*.png|*.rm|*.asf|*.avi|*.wm|*.wma|*.wmv|*.wmd|*.mov|*.qt|*.ram|"
    "*.ra|*.rpm|*.wav|*.exe|*.pdf|*.rar|*.zip|*.doc|";

struct OptimizerSettings {
  std::string projectFolder;   // ends with "/"
  std::string programFolder;   // ends with "/"; dll/system_opt.dat holds more protected prefixes
  std::string templateFolder;  // the project's template/, for the INDEX_DIR block
  std::string overrideFolder;  // the project's template_user/
  bool optimizationDialog = false;
  std::string optimizationExclude;  // folders scanned but never cleaned ("docs|extimages|")
  bool includeIndexInEachDir = false;
  bool strictExtensions = false;
  std::string backgroundTag;
  std::string defaultIndexName = "index.html";
  bool xhtml = false;
  std::string optimizeExt;  // extra page extensions (".asp|")
  std::string cleanExt = kDefaultCleanExt;
  // The site's folders under web/ without the folders of the given field list.
  std::function<std::vector<std::string>(const std::string& extraExcluded)> listWebFolders;
};

class TWebIni;

// The run's settings from the project's and the program's settings files;
// listWebFolders is left to the caller.
OptimizerSettings OptimizerSettingsFor(const TWebIni& settings);

class TProjectOptimizer {
 public:
  explicit TProjectOptimizer(OptimizerSettings settings);
  void Optimize();

 private:
  // Names.
  void AddFixedNames();
  void LoadProtectedPrefixes();
  // Scanning (optimizer_scan.cpp).
  void ScanPageText(std::string text, const std::string& path);
  void ScanPageFile(const std::string& path, const std::string& folder);
  void ScanStyleSheet(const std::string& path);
  void ScanBanners();
  void ScanFolder(const std::string& entry, const std::string& folder);
  // Flash objects (optimizer_flash.cpp).
  void ScanFlashObjects(std::string text, const std::string& folder);
  void ProcessFlashChunk(const std::string& chunk, const std::string& folder);
  void UseFlashVariables(const std::string& vars, const std::string& folder);
  void UseFlashFolder(const std::string& vars, const std::string& folder);
  // Cleaning (optimizer_clean.cpp).
  void CleanFolder(const std::string& folder, const std::string& masks, bool prefixProtection, bool indexStep);
  void IndexStep(const std::string& folder);
  void MarkForDeletion(const std::string& path);
  void DeleteUnusedFlashFolders(const std::string& folder);
  void WriteIndexStubIfMissing(const std::string& folder, const std::string& stub);
  bool IsCleanableFolder(const std::string& folder) const;
  bool IsExcluded(std::string_view name) const;
  void ShowResult();

  std::string WebFolder() const { return settings_.projectFolder + "web/"; }

  OptimizerSettings settings_;
  OptimizationCache cache_;
  std::string protectedPrefixes_;
  std::string indexStub_;
  UsedNames scope_, rootNames_, allFolderNames_;
  std::vector<std::string> flashMovies_, flashFolders_;
  std::vector<DeleteEntry> candidates_;
};

}  // namespace vlm
