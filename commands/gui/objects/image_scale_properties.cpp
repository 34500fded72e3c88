/*
 * Runs the image-scale tab for the picture placeholder described by an object's tag and writes the
 * accepted choices to two places. The page table supplies the page type the tab is loaded with.
 * After OK the request becomes a scale macro, the two photoblog page types take their sizes into
 * the page settings store, and the picture at the caret then gets its float, tag and size as one
 * undo step.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/objects/image_scale_properties.h"

#include <QApplication>
#include <QComboBox>

#include "document/core/item_tag.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "platform/dataset/dataset.h"
#include "properties/core/item_properties/image_scale.h"
#include "properties/gui/item_properties/image_scale_tab.h"
#include "properties/gui/item_properties/web_properties_dialog.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/tdm.h"

namespace vlm {

void EditImageScaleProperties(editor::IEditor& editor, const ObjectType& object) {
  Dataset& pages = dm().tabWeb;
  // Without an open, filled page table both values stay 0, and the page settings below are left
  // alone.
  const bool onPage = pages.Active() && !pages.IsEmpty();
  const int pageType = onPage ? pages.FieldByName("W_PAGETYPE").AsInteger() : 0;
  const int pageId = onPage ? pages.FieldByName("W_ID").AsInteger() : 0;
  props::Tweb_properties_frm dialog(DialogOwner());
  dialog.LoadImageScale(ReadImageScale(object.tag, pageType), pageType);
  if (dialog.exec() != QDialog::Accepted) return;
  const props::ImageScaleTab& tab = *dialog.tab_imagescale;
  const ScaleMacroRequest request = tab.Request();
  const ScaleMacro scale = BuildScaleMacro(request);

  // The gallery pages keep one picture size for all their pictures.
  const std::string method = std::to_string(request.method);
  // The store takes the bare number, so "120px" is written as "120".
  if (onPage && pageType == page_type::kPhotoblog && scale.macro.find("%image%") != std::string::npos)
    pageSettingsStore().WritePageSettings(pageId, {"MAX_IMAGE_WIDTH", "IMAGE_SCALE_METHOD"},
                                          {ReplaceAll(request.sizeText, "px", ""), method});
  if (onPage && pageType == page_type::kPhotoblogGallery)
    pageSettingsStore().WritePageSettings(pageId, {"MAX_THUMB_WIDTH", "MAX_THUMB_HEIGHT", "THUMB_SCALE_METHOD"},
                                          {std::to_string(scale.size), std::to_string(scale.size), method});

  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!info) return;
  editor::UndoGroupGuard step(editor, "image scale settings");
  const std::string floatMode = tab.cmb_scaleFloat->currentText().toStdString();
  // Alignment is 1 for left, 2 for right and 0 for any other text in the box.
  info->align = floatMode == "left" ? 1 : floatMode == "right" ? 2 : 0;
  const std::string tag = ReplaceBetween(object.tag, "<SCALE>", "</SCALE>", EscapeNonWordChars(scale.macro, "%"));
  info->tag = richdoc::ParamsToItemTag(tag, "&");
  // A size of 0 keeps the picture's present width and height; a size of 150 makes it 150 by 150.
  if (scale.size > 0) {
    info->width = info->height = scale.size;
  }
  editor.SetCurrentPictureInfo(*info);
  editor.Deselect();
}

}  // namespace vlm
