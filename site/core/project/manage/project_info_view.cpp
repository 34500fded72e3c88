/*
 * Chooses the picture for a template style by trying files in a fixed order, and turns label text
 * into an address that can be opened. The picture lookup is not a pure query, since it may delete
 * a shipped file.
 */
#include "site/core/project/manage/project_info_view.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/product_links.h"

namespace vlm {
namespace {

constexpr std::int64_t kLargestBrokenScreenshot = 1000;

}  // namespace

std::string TemplateScreenshotPlaceholder() { return ProgramFolder() + "bmp/empty.jpg"; }

std::string TemplateScreenshotToShow(const std::string& templateName, const std::string& styleName) {
  // Both names become parts of a path that may be deleted from, so anything but a single folder
  // name stops here.
  if (!IsSingleEntryName(templateName) || !IsSingleEntryName(styleName)) return TemplateScreenshotPlaceholder();
  const std::string folder = ProgramFolder() + "webtemplates/" + templateName + "/" + styleName + "/";
  for (const char* ext : {".jpg", ".jpeg", ".gif"}) {
    const std::string shipped = folder + "screenshot" + ext;
    if (!IsFile(shipped)) continue;
    const std::string own = folder + "user_screenshot" + ext;
    if (FileSizeOf(shipped) > kLargestBrokenScreenshot) return IsFile(own) ? own : shipped;
    if (IsFile(own) && LowerAscii(LoadBinaryFile(own)).find("jfif") != std::string::npos) return own;
    // Once this file is gone, the next call for the same style goes on to the following extension,
    // or returns "" when none is left.
    DeleteFiles(shipped);
    return TemplateScreenshotPlaceholder();
  }
  return "";
}

std::string LabelAddress(const std::string& text) {
  const std::string address = Trim(text);
  if (address.empty()) return "";
  if (address[0] == '/') return LocalFileUrl(address);
  if (address.find("://") == std::string::npos) return "http://" + address;
  return IsWebAddress(address) ? address : "";
}

}  // namespace vlm
