/*
 * Fills gaps in a page's folder by drawing the button pictures that a stored form layout names but
 * the folder lacks. It loads the layout document, picks out the button items, reads file name and
 * caption from their bar-separated text and passes a request to the drawing callback. A picture
 * already on disk is left alone, so a repeated call draws just what is still missing.
 */
#include "specialpages/core/forms_plugin/form_button_pictures.h"

#include <vector>

#include "document/core/vdoc.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/web/webtext_url.h"
#include "specialpages/core/forms_plugin/form_layout_store.h"

namespace vlm {

std::vector<std::string> MakeFormButtonPictures(int widgetId, const FormButtonPlace& place) {
  std::vector<std::string> made;
  const std::string layout = FormLayoutFile(place.projectFolder, widgetId);
  // Button markup in the template, an empty callback or a missing layout file gives an empty list,
  // the same result as when nothing had to be drawn.
  if (!place.buttonHtml.empty() || !place.makeButton || !IsFile(layout)) return made;
  richdoc::Document document;
  if (!richdoc::LoadVdocFile(layout, document).ok) return made;
  const std::string folder = place.projectFolder + "web/" + place.pageFolder;
  for (const richdoc::Item& item : document.items()) {
    // Field 3 marks the item as a button picture; field 1 holds its file name and field 2 its
    // URL-escaped caption.
    if (item.kind != richdoc::ItemKind::Picture || GetBarField(item.text, 3) != "BUTTONIMAGE") continue;
    const std::string file = GetBarField(item.text, 1);
    // The name comes from the stored layout: only a plain name in the page's folder.
    if (!IsSingleEntryName(file) || IsFile(folder + file)) continue;
    // The name is split for the request: "ok.gif" gives an output base ending in "ok", with the
    // extension passed separately.
    ButtonImageRequest request{.text = UrlDecode(GetBarField(item.text, 2)),
                               .templateFolder = place.templateFolder,
                               .outputBase = folder + RemoveFileExt(file),
                               .blockName = "BUTTONIMAGE",
                               .userFolder = place.userTemplateFolder,
                               .charset = place.charset,
                               .ext = ExtractFileExt(file)};
    try {
      // An empty result means nothing was drawn, so the name is not reported.
      if (!place.makeButton(request).empty()) made.push_back(file);
    } catch (const std::exception&) {
      // A template whose button look cannot be drawn leaves the page without the picture, not without its build.
    }
  }
  return made;
}

}  // namespace vlm
