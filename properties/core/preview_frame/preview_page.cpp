/*
 * Fills a dialog skeleton with the preview's styles and names the file it is kept in; the guard
 * removes that file on destruction.
 */
#include "properties/core/preview_frame/preview_page.h"

#include <filesystem>
#include <system_error>

#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/text_replace.h"
#include "properties/core/preview_frame/preview_commands.h"

namespace vlm::props {

std::string BuildPreviewPage(std::string_view section, const PreviewPageValues& values) {
  std::string page = DialogChromeBlock(section);
  // Each replacement also searches the text put in before it, so "%PAGEBG%", coming last, is
  // filled inside the styles too.
  page = ReplaceFirst(page, "%MOO%", values.moo);
  page = ReplaceFirst(page, "%MAINSTYLES%", values.mainStyles);
  page = ReplaceFirst(page, "%STYLES%", values.styles);
  return ReplaceAll(page, "%PAGEBG%", DialogPageBackgroundCss());
}

std::string PreviewFilePath(const std::string& projectFolder) {
  // The folder must end with a slash, since none is added here.
  return projectFolder + "web/documents/" + std::string(kPreviewFileName);
}

PreviewFileGuard::~PreviewFileGuard() {
  std::error_code ignored;  // a file that never was written is no failure
  std::filesystem::remove(path_, ignored);
}

}  // namespace vlm::props
