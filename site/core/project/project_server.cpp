// The open project's pages on the web server and its favicon.
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/ports/project_ports.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

// The address is returned whether or not it gets opened, also after the message that asks for an
// upload. With open false the upload list is not read at all.
std::string TProject::OpenAdminOnServer(bool open) {
  const bool altUrl = settings->UPLOADTODIR && !settings->ALTSITEURL.empty();
  // COMPANYURL may be empty as long as the alternative address is in force.
  if (settings->COMPANYURL.empty() && !altUrl) {
    ShowSiteUrlMissing();
    return {};
  }
  // The list follows UPLOADTODIR alone, while the address also needs ALTSITEURL. The path is
  // appended without a separator, so the site address must end with "/".
  const std::string uploadList = folder + (settings->UPLOADTODIR ? "onserver_dir.txt" : "onserver.txt");
  const std::string url =
      (altUrl ? settings->ALTSITEURL : settings->COMPANYURL) + "documents/centraladmin.php?process=index";
  if (open) {
    if (LowerAscii(LoadTextFile(uploadList)).find("centraladmin.php") != std::string::npos)
      urlOpener().OpenUrl(url);
    else
      ShowMessage("Please do upload first!");
  }
  return url;
}

void TProject::ChooseFavicon() {
  // An empty answer means the user cancelled, and nothing has been changed by then.
  const std::string picture = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (picture.empty()) return;
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(picture);
  MainWindowPort& window = mainWindowPort();
  ImageFactoryServices& pictures = imageFactoryServices();
  const std::string web = folder + "web/";
  const std::string extension = LowerAscii(ExtractFileExt(picture));
  // An icon file needs no conversion: it is copied as it is and also serves as the preview.
  if (extension == ".ico") {
    CopyFileTo(picture, web + "favicon.ico");
    window.ShowFavicon(web + "favicon.ico");
    return;
  }
  int width = 0, height = 0;
  // Only a square picture of 16 or 32 pixels counts, so 32 by 32 passes while 32 by 16 and 48 by
  // 48 do not.
  const bool iconSized =
      pictures.PictureSize(picture, width, height) && width == height && (width == 16 || width == 32);
  const auto removeIfPresent = [&](const char* file) {
    if (PathExists(web + file)) DeleteFiles(web + file);
  };
  // A 32 by 32 PNG is copied to web/favicon.png and favicon.gif is removed, so the two formats do
  // not stand side by side. Other formats, such as JPEG, remove both.
  if (extension == ".gif" || extension == ".png") {
    if (iconSized) CopyFileTo(picture, web + "favicon" + extension);
    removeIfPresent(extension == ".gif" ? "favicon.png" : "favicon.gif");
  } else {
    removeIfPresent("favicon.png");
    removeIfPresent("favicon.gif");
  }
  // Any answer other than 32 falls back to 16.
  const int size = window.FaviconSize() == 32 ? 32 : 16;
  const std::string preview = folder + "tempimages/favicon.jpg";
  // The scaled picture has to be written first, because both the preview and the icon file are
  // made from it.
  pictures.ScaleImageToFile(picture, preview, size, size);
  window.ShowFavicon(preview);
  pictures.WriteIconFile(preview, web + "favicon.ico");
}

}  // namespace vlm
