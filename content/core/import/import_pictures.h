// The one way an import reads a local picture file. Addresses come from
// pasted or imported HTML, so a picture is read only from inside the import
// folder: an address must not pull a private file into a page that is later
// published.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/core/graphic.h"
#include "document/core/picture_resolver.h"

namespace vlm {

class ImportPictureReader {
 public:
  // A whole file's bytes; nothing when it is no regular file, is larger than
  // maxBytes or cannot be read.
  using FileReader = std::function<std::optional<std::string>(const std::string& path, std::uintmax_t maxBytes)>;

  static constexpr std::uintmax_t kMaxPictureBytes = std::uintmax_t{64} << 20;

  explicit ImportPictureReader(richdoc::PictureSizeProbe probe = {}, FileReader reader = {});

  // The imported file's folder, or a local clipboard source's; "" (the
  // default) reads no file at all, never the working folder.
  void SetImportFolder(const std::string& folder);
  const std::string& importFolder() const { return folder_; }

  // The file an address names inside the import folder, or "" when it names
  // none there: a relative address ("\" read as "/", URL-decoded) that stays
  // inside, or a "file:" URL or absolute path that lies inside. Drive
  // letters, "//host" and other schemes name no local file.
  std::string LocalFileOf(std::string_view address) const;

  // The picture at that address: its format by the file's extension and its
  // size from the probe. Nothing when the address is refused, the file is
  // missing, too large, of no picture format, or the probe rejects it.
  std::optional<richdoc::Graphic> Load(std::string_view address) const;

 private:
  std::string folder_;
  richdoc::PictureSizeProbe probe_;
  FileReader reader_;
};

// The local file a "file:" URL of this machine or an absolute path names,
// URL-decoded; "" for relative addresses, other hosts and other schemes.
std::string LocalPicturePath(std::string_view address);

// The FileReader of a real import: regular files only, up to maxBytes.
std::optional<std::string> ReadRegularFile(const std::string& path, std::uintmax_t maxBytes);

}  // namespace vlm
