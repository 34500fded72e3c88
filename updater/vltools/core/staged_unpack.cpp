#include "updater/vltools/core/staged_unpack.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/message_sink.h"

namespace vlm::update {
namespace {

namespace fs = std::filesystem;

// A new folder inside `folder` for this run only: "" when none can be made.
std::string MakeRunFolder(const std::string& folder, const std::string& kind) {
  std::string pattern = folder + "." + kind + "-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern + "/" : "";
}

// The moves of one package into place, undone in reverse when one fails.
class PlacedFiles {
 public:
  PlacedFiles(std::string staging, std::string folder, std::string replaced)
      : staging_(std::move(staging)), folder_(std::move(folder)), replaced_(std::move(replaced)) {}

  // Every file and folder of the staging folder into place, parents first.
  // "" when all are in, else what stopped the move.
  std::string PlaceAll() {
    std::set<std::string> paths;  // in order, so a folder comes before what it holds
    std::error_code error;
    for (fs::recursive_directory_iterator it(staging_, error), end; !error && it != end; it.increment(error))
      paths.insert(fs::relative(it->path(), staging_).generic_string());
    if (error) return "cannot list the unpacked files: " + error.message();
    for (const std::string& path : paths) {
      const std::string fault = fs::is_directory(staging_ + path) ? PlaceFolder(path) : PlaceFile(path);
      if (!fault.empty()) return fault;
    }
    return "";
  }

  // Puts back every replaced file and removes every folder made, newest first.
  void Undo() {
    for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
      std::rename((folder_ + move->path).c_str(), (staging_ + move->path).c_str());
      if (move->replaced) std::rename((replaced_ + move->path).c_str(), (folder_ + move->path).c_str());
    }
    for (auto made = madeFolders_.rbegin(); made != madeFolders_.rend(); ++made) rmdir((folder_ + *made).c_str());
  }

 private:
  struct Move {
    std::string path;
    bool replaced;
  };

  // A folder the program folder links elsewhere counts as the folder.
  std::string PlaceFolder(const std::string& path) {
    struct stat info {};
    if (stat((folder_ + path).c_str(), &info) == 0)
      return S_ISDIR(info.st_mode) ? "" : folder_ + path + " is a file where the package has a folder";
    if (mkdir((folder_ + path).c_str(), 0755) != 0) return Failed("cannot make the folder " + folder_ + path);
    madeFolders_.push_back(path);
    return "";
  }

  std::string PlaceFile(const std::string& path) {
    const std::string target = folder_ + path;
    struct stat info {};
    const bool exists = lstat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) return target + " is a folder where the package has a file";
    if (exists) {
      const std::string aside = replaced_ + path;
      const std::size_t slash = aside.rfind('/');
      std::error_code error;
      fs::create_directories(aside.substr(0, slash), error);
      if (std::rename(target.c_str(), aside.c_str()) != 0) return Failed("cannot move " + target + " aside");
    }
    if (std::rename((staging_ + path).c_str(), target.c_str()) != 0) {
      const std::string fault = Failed("cannot put " + target + " in place");
      if (exists) std::rename((replaced_ + path).c_str(), target.c_str());
      return fault;
    }
    moves_.push_back({path, exists});
    return "";
  }

  static std::string Failed(const std::string& what) { return what + ": " + std::strerror(errno); }

  std::string staging_, folder_, replaced_;
  std::vector<Move> moves_;
  std::vector<std::string> madeFolders_;
};

}  // namespace

bool UnpackIntoPlace(const std::string& archive, const std::string& folder, const std::string& caption) {
  const std::string staging = MakeRunFolder(folder, "unpacking");
  const std::string replaced = staging.empty() ? "" : MakeRunFolder(folder, "replaced");
  bool placed = false;
  if (staging.empty() || replaced.empty()) {
    ShowMessage("Cannot make a temporary folder in " + folder + ": " + std::strerror(errno), kIconError);
  } else if (UnzipAll(true, archive, staging, caption)) {  // tells the user itself when it fails
    PlacedFiles files(staging, folder, replaced);
    const std::string fault = files.PlaceAll();
    placed = fault.empty();
    if (!placed) {
      files.Undo();
      ShowMessage(
          "The package " + archive + " cannot be installed: " + fault + ". The program folder was left as it was.",
          kIconError);
    }
  }
  for (const std::string& runFolder : {staging, replaced})
    if (!runFolder.empty()) DeleteFolder(runFolder, true, true);
  return placed;
}

}  // namespace vlm::update
