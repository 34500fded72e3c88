/*
 * Builds a local HTML page that shows a folder's GIF and PNG pictures as links, and turns the
 * address of a clicked link back into a picture name. BuildMenuLayoutPage fills the list from
 * MenuPictureNames into the dialog text, and ChosenMenuPicture checks the click against such a
 * list. The links hold bare file names, so the page has to be saved in the pictures' own folder.
 */
#include "templates/core/menu_styles/menu_layout_page.h"

#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

constexpr int kMenuPicturesPerRow = 10;

std::string MenuPictureLink(const std::string& name, int position) {
  const std::string address = HtmlEncode(PercentEncode(name, "-._~"));
  if (position == 1) return "<a href=\"" + address + "\"><img src=\"" + address + "\"></a>";
  // Position 2 lands at 2 * 50 + 150 = 250 pixels with z-index 8 and position 10 at 650 with 0, so
  // of two overlapping pictures the left one is on top.
  return "<a href=\"" + address + "\" style=\"position:absolute;top:0px;left:" + std::to_string(position * 50 + 150) +
         "px;z-index:" + std::to_string(10 - position) + "\"><img src=\"" + address + "\"></a>";
}

}  // namespace

std::vector<std::string> MenuPictureNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const char* mask : {"*.gif", "*.png"})
    for (const std::string& name : SplitTextLines(ListFiles(folder + mask, false, "")))
      if (!name.empty()) names.push_back(name);
  return names;
}

std::string MenuLayoutRows(const std::vector<std::string>& names) {
  std::string rows;
  int position = 0;
  for (const std::string& name : names) {
    // Runs from 1 to 10 and starts again: 10 % 10 + 1 is 1, so the eleventh picture opens a new
    // row.
    position = position % kMenuPicturesPerRow + 1;
    if (position == 1) rows += "<div style=\"position:relative;\">";
    rows += MenuPictureLink(name, position);
    if (position == kMenuPicturesPerRow) rows += "</div><br>";
  }
  return rows;
}

std::string BuildMenuLayoutPage(const std::string& folder, const std::vector<std::string>& names,
                                const std::string& projectFolder) {
  std::string page = DialogChromeBlock("mm.html");
  page = ReplaceFirst(page, "%LINES%", MenuLayoutRows(names));
  page = ReplaceFirst(page, "%STYLESPATH%", LocalFileUrl(projectFolder + "web/documents/"));
  const std::string file = folder + "mm2.html";
  SaveTextFile(file, page);
  return file;
}

std::string ChosenMenuPicture(const std::string& url, const std::vector<std::string>& names) {
  // The query is cut first because it may hold slashes, and decoding comes last so that an encoded
  // "#" or slash splits nothing: "m/a%20b.gif?x/y" gives "a b.gif".
  std::string path = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = path.rfind('/');
  const std::string name = UrlDecode(slash == std::string::npos ? path : path.substr(slash + 1));
  for (const std::string& known : names)
    if (known == name) return name;
  return "";
}

}  // namespace vlm
