// The preview page of a settings dialog: a skeleton from the program's
// dialogs_chrome.ini with the dialog's styles filled in, written as
// nfx.html into the project's web/documents/ folder, which is deleted again
// when the dialog goes.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct PreviewPageValues {
  std::string moo;         // scripts the skeleton's "%MOO%" asks for
  std::string mainStyles;  // the CSS of the styles shown
  std::string styles;      // the editing block followed by the list block
};

// The skeleton section filled: the first "%MOO%", "%MAINSTYLES%" and
// "%STYLES%" and every "%PAGEBG%". A missing file or section gives "".
std::string BuildPreviewPage(std::string_view section, const PreviewPageValues& values);

// <project>web/documents/nfx.html
std::string PreviewFilePath(const std::string& projectFolder);

// Deletes the preview file when it goes, also when its owner is left by an
// exception.
class PreviewFileGuard {
 public:
  explicit PreviewFileGuard(std::string path) : path_(std::move(path)) {}
  ~PreviewFileGuard();
  PreviewFileGuard(const PreviewFileGuard&) = delete;
  PreviewFileGuard& operator=(const PreviewFileGuard&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vlm::props
