/*
 * Tells whether the mobile index can be kept by comparing a saved note with a freshly made text of
 * the same form. The note holds a header line, a digest of the inputs and the stamp of the index
 * file, and only an exact match counts. SaveMobileIndexInputs has to run after the index was
 * written, because it takes the stamp from the file on disk.
 */
#include "generation/core/mobile/mobile_index_inputs.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/core/files/identity/file_digest.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "generation/core/sitemaps/site_index.h"
#include "generation/core/sitemaps/site_index_inputs.h"

namespace vlm {
namespace {

// The first line of the saved inputs; another one is not read.
constexpr const char* kSavedHeader = "mobile index inputs 1";

std::string SavedInputsFile(const std::string& projectFolder) { return projectFolder + "index_mobile.inputs"; }

// The index file's size and modification time; "" when it is missing.
std::string IndexFileStamp(const std::string& projectFolder) {
  struct stat status {};
  if (stat((projectFolder + "web/index_mobile.html").c_str(), &status) != 0) return {};
  // Seconds are turned into nanoseconds, so 5 s and 7 ns give 5000000007 and a rewrite within the
  // same second can still show.
  return std::to_string(status.st_size) + " " +
         std::to_string(status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec);
}

std::string SavedText(const std::string& projectFolder, const std::string& inputs) {
  const std::string stamp = IndexFileStamp(projectFolder);
  return stamp.empty() ? std::string() : std::string(kSavedHeader) + "\n" + inputs + "\n" + stamp + "\n";
}

}  // namespace

std::string MobileIndexInputs(const std::string& projectFolder, const Dataset& pages, const TWebIni& settings,
                              const std::string& blocks) {
  const std::string table = SiteIndexTableDigest(pages);
  if (table.empty()) return {};
  Sha256Digest digest;
  for (const std::string& part : {projectFolder, table, SettingsInputsText(settings), blocks}) {
    // Each part follows its length: "ab" and "c" go in as "2:ab1:c", which "a" and "bc" can't
    // produce.
    digest.Add(std::to_string(part.size()) + ":");
    digest.Add(part);
  }
  return digest.Hex();
}

bool MobileIndexIsCurrent(const std::string& projectFolder, const std::string& inputs) {
  if (inputs.empty()) return false;
  const std::string expected = SavedText(projectFolder, inputs);
  std::ifstream in(SavedInputsFile(projectFolder), std::ios::binary);
  return !expected.empty() && in && std::string(std::istreambuf_iterator<char>(in), {}) == expected;
}

void SaveMobileIndexInputs(const std::string& projectFolder, const std::string& inputs) {
  // SavedText is empty too when the index file is missing, and the old note is then removed.
  const std::string text = inputs.empty() ? std::string() : SavedText(projectFolder, inputs);
  // Only a shortcut for a later build: one that finds no note walks the table.
  if (text.empty()) {
    std::error_code ignored;
    std::filesystem::remove(SavedInputsFile(projectFolder), ignored);
  } else {
    TryWriteFileAtomic(SavedInputsFile(projectFolder), text);
  }
}

}  // namespace vlm
