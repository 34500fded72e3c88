/*
 * Fills the gallery's page template with thumbnails, badges, favourites and addresses.
 * BuildGalleryPage asks StylePictures for the current style, then for each listed style and each
 * favourite, and replaces one placeholder after another in the loaded text. All these calls share
 * one fetch wrapper, which remembers the first failure so that later styles are not asked for.
 * Fetched screenshots stay in the store, so the next page finds them on disk. Names and addresses
 * are encoded where they enter the markup, not earlier.
 */
#include "templates/core/gallery/gallery_page.h"

#include <filesystem>
#include <system_error>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "site/core/project/create/style_looks.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "templates/core/gallery/gallery_state.h"
#include "templates/core/store/server_list.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

// The base comes without a final "/" because the root starts with one. Each name is encoded by
// itself, so a "/" or a space in it cannot split the path: "my style" becomes "my%20style".
std::string GalleryServerPath(const std::string& base, const char* root, const std::string& templateName,
                              const std::string& styleName, const char* file) {
  return base + root + PercentEncode(templateName, "-._~") + "/" + PercentEncode(styleName, "-._~") + "/" + file;
}

// A large picture's address as a JavaScript string inside a double-quoted attribute.
std::string GalleryClick(const GalleryPictures& pictures) {
  // The order of the two encodings matters. The browser undoes the HTML layer first and then reads
  // the script, so the JavaScript escaping has to be the inner one.
  return HtmlEncode("changestyle(this,'" + JsStringText(pictures.large) + "');");
}

std::string GalleryImage(const std::string& id, const char* cssClass, const GalleryPictures& pictures,
                         const std::string& title) {
  return "<img id=\"" + HtmlEncode(id) + "\" class=\"" + cssClass + "\" src=\"" + HtmlEncode(pictures.thumbnail) +
         "\" onclick=\"" + GalleryClick(pictures) + "\" title=\"" + HtmlEncode(title) + "\" width=\"90\">";
}

std::string GalleryBadge(std::string& userList, const std::string& serverList, const std::string& templateName,
                         const std::string& styleName) {
  const int version = GetUserTemplateVersion(userList, templateName, styleName, true);
  // Version 0 means the style is not in the user's list and gets no badge. Otherwise a server
  // entry without a version counts as 1: user version 2 against server 3 shows "update", 3 against
  // 3 shows "installed".
  if (version == 0) return "";
  const int serverVersion = ParseInt(GetField(GetStyleEntry(serverList, templateName, styleName), 1), 1);
  return version < serverVersion ? "<div class=\"update\"></div>" : "<div class=\"installed\"></div>";
}

std::string GalleryUpdatesSection(const std::string& page, bool showUpdates) {
  if (showUpdates)
    return ReplaceFirst(page, "href=\"?showtemplates=true\">show</a>", "href=\"?showtemplates=true\">hide</a>");
  const std::size_t start = FindAsciiNoCase(page, "<!--updates-->");
  const std::string endMarker = "<!--/updates-->";
  // The search for the end marker begins at the start marker, so an earlier end marker is not
  // taken. When either marker is missing the page stays whole.
  const std::size_t end = start == std::string::npos ? start : FindAsciiNoCase(page, endMarker, start);
  if (end == std::string::npos) return page;
  return page.substr(0, start) + page.substr(end + endMarker.size());
}

}  // namespace

GalleryPictures StylePictures(const std::string& templateName, const std::string& styleName,
                              const std::string& serverBase, const GalleryFetch& fetch) {
  GalleryPictures pictures;
  pictures.previewSite = GalleryServerPath(serverBase, "/sites/", templateName, styleName, "nf/");
  const std::string folder = StyleFolder(templateName, styleName);
  const std::string screenshot = folder + "screenshot.jpg";
  // Both addresses are set before the file is known to exist. They are right as they stand when
  // the screenshot is on disk or the fetch below brings it; the other paths overwrite them.
  pictures.thumbnail = pictures.large = LocalFileUrl(screenshot);
  // Without a store folder there is nowhere to put a fetched picture, so nothing is created or
  // asked for.
  if (folder.empty() || IsFile(screenshot)) return pictures;
  if (const std::string shipped = ShippedStylePicture(folder); !shipped.empty()) {
    pictures.thumbnail = pictures.large = LocalFileUrl(shipped);
    return pictures;
  }
  // Remembered before EnsureFolder, so that a failed fetch removes only a folder made here. The
  // removal does not go into a folder that holds files, and its error goes into a code instead of
  // an exception.
  const bool folderWasThere = IsFolder(folder);
  EnsureFolder(folder);
  // An empty fetch function counts as a failed fetch and leads to the placeholder.
  if (fetch &&
      fetch(GalleryServerPath(serverBase, "/webtemplates/", templateName, styleName, "screenshot.jpg"), screenshot))
    return pictures;
  if (!folderWasThere) {
    std::error_code ignored;  // only the empty folder made for the picture goes
    std::filesystem::remove(folder, ignored);
  }
  pictures.thumbnail = pictures.large = LocalFileUrl(SharedTemplateFolder() + "images/missing.png");
  pictures.placeholder = true;
  return pictures;
}

std::vector<std::string> GalleryFavourites(const std::string& favourites) {
  std::vector<std::string> kept;
  SplitToList('|', favourites, kept);
  std::erase_if(kept, [](const std::string& id) {
    // The first "#" parts template from style: "blue#v2" is kept when both halves are plain folder
    // names, while "blue" alone is dropped.
    const std::size_t hash = id.find('#');
    return hash == std::string::npos || !IsPlainFolderName(id.substr(0, hash)) ||
           !IsPlainFolderName(id.substr(hash + 1));
  });
  return kept;
}

std::string BuildGalleryPage(const GalleryPageRequest& request, const std::string& serverList, std::string& userList) {
  // A server that did not answer once is not waited for again for each style.
  bool unreachable = false;
  // The flag is captured by reference, so one failure ends fetching for the whole page; styles
  // with a picture on disk are not affected. When the request brings no fetch function the flag
  // stays false, and the page does not claim that the server is unreachable.
  const GalleryFetch fetch = [&](const std::string& url, const std::string& file) {
    if (unreachable || !request.fetch) return false;
    unreachable = !request.fetch(url, file);
    return !unreachable;
  };
  std::string page = LoadTextFile(SharedTemplateFolder() + "tbrowser.ini");
  const GalleryPictures current = StylePictures(request.templateName, request.styleName, request.serverBase, fetch);
  page = ReplaceFirst(page, "%CURRENT_TEMPLATE%", HtmlEncode(current.thumbnail));
  page = ReplaceFirst(page, "%CURRENT_TEMPLATE_URL%", HtmlEncode(current.previewSite));

  std::string thumbnails, heldBack;
  int position = 0;
  for (const std::string& style : request.styles) {
    // Counted for a held back "v10" as well, so box ids and progress follow the list, not the
    // display. The list v1, v10, v2, v9 is shown as box1, box3, box4, box2.
    ++position;
    if (request.onProgress) request.onProgress(position);
    const GalleryPictures pictures = StylePictures(request.templateName, style, request.serverBase, fetch);
    const std::string html =
        "<div class=\"thumb\"><div id=\"box" + std::to_string(position) + "\" class=\"dropzone\">" +
        GalleryImage(request.templateName + "#" + style, "draggable", pictures, request.templateName + "/" + style) +
        GalleryBadge(userList, serverList, request.templateName, style) + "</div></div>";
    // "v10" sorts before "v2": it is shown after "v9".
    if (style == "v10") {
      heldBack = html;
      continue;
    }
    thumbnails += html;
    // Only a "v10" met before "v9" is placed here; one that comes later in the list is added after
    // the loop.
    if (style == "v9" && !heldBack.empty()) {
      thumbnails += heldBack;
      heldBack.clear();
    }
  }
  thumbnails += heldBack;  // without a "v9" the "v10" still shows, last
  if (unreachable)
    thumbnails =
        "<div class=\"offline\">The template server cannot be reached: templates that are not installed "
        "show no picture.</div>" +
        thumbnails;
  page = ReplaceFirst(page, "%VARIATIONS%", thumbnails);
  page = ReplaceFirst(page, "%TEMPLATE_NAME%", HtmlEncode(request.templateName));
  page = GalleryUpdatesSection(page, request.showUpdates);

  std::string favourites;
  for (const std::string& id : GalleryFavourites(request.favourites)) {
    // GalleryFavourites keeps only entries with a "#", so the position is always found here.
    const std::size_t hash = id.find('#');
    const std::string templateName = id.substr(0, hash), styleName = id.substr(hash + 1);
    const GalleryPictures pictures = StylePictures(templateName, styleName, request.serverBase, fetch);
    favourites += "<div class=\"vari\">" + GalleryImage(id, "fav", pictures, templateName + "/" + styleName) +
                  "<div class=\"close\" onclick=\"" + HtmlEncode("postAction('closefav','" + JsStringText(id) + "')") +
                  "\">x</div></div>";
  }
  page = ReplaceFirst(page, "%FAV%", favourites);
  return ReplaceFirst(page, "%SHPATH%", HtmlEncode(LocalFileUrl(SharedTemplateFolder() + "images/")));
}

}  // namespace vlm
