/*
 * Turns a font image record into a picture in the project's images folder, through the shown
 * dialog or straight from the record. Either way the dialog's controls take in the record and
 * Values() reads them back, so both ways share one render and one new record. The dialog draws its
 * preview through RenderFontImage too, so preview and final picture are requested alike.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "properties/gui/font_image/edit_font_image.h"

#include <QApplication>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/message_sink.h"
#include "imaging/core/text_images/font_images.h"
#include "foundation/core/text/search/text_replace.h"
#include "properties/gui/font_image/font_image_dialog.h"

namespace vlm::props {

void RenderFontImage(const FontImageValues& values, const std::string& folder, int charset) {
  FontImageRequest request;
  request.text = values.text;
  // The requested name ends in .gif even for a transparent picture; the transparency is passed in
  // a field of its own.
  request.outputFile = folder + ReplaceAll(values.picture, ".png", ".gif");
  request.font = {values.fontName,  values.size, static_cast<TColor>(values.textColor), values.bold, values.italic,
                  values.underline, charset};
  request.backColor = static_cast<TColor>(values.backColor);
  request.shadowColor = static_cast<TColor>(values.shadowColor);
  request.shadow = values.shadow;
  request.quickBlur = values.blur;
  request.reflection = values.reflection;
  request.reflectionHeight = values.reflectionHeight;
  request.reflectionOpacity = values.reflectionOpacity;
  request.reflectionOffset = values.reflectionOffset;
  request.shadowExtent = values.shadowOffset;
  request.orientation = values.angle;
  request.charset = charset;
  request.singleLine = values.text.find('\n') == std::string::npos;
  request.transparent = values.transparent;
  request.left = values.left;
  request.top = values.top;
  if (values.FixedSize()) {
    // std::stoi throws on text that is not a number. Both callers catch it as a std::exception.
    request.width = std::stoi(values.fixedWidth);
    request.height = std::stoi(values.fixedHeight);
  }
  MakeFontImage(request);
}

void EditFontImage(FontImageEdit& edit) {
  edit.result.clear();
  TSimple_bitmap dialog(edit.projectFolder, edit.charset, edit.autoApply ? nullptr : DialogOwner());
  dialog.record = edit.record;
  dialog.backdrop = edit.editorColor;
  dialog.settingsShown = edit.settingsShown;
  if (edit.autoApply) {
    // The record's font is looked up in the font list, so the list must be filled first.
    dialog.FillFonts();
    dialog.LoadRecord(edit.record);
  } else {
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Copied before the test for OK, so Cancel also hands back whether the settings were showing.
    edit.settingsShown = dialog.settingsShown;
    if (!accepted) return;
  }
  FontImageValues values = dialog.Values();
  values.picture = values.transparent ? "xfi_temp.png" : "xfi_temp.gif";
  try {
    EnsureFolder(edit.projectFolder + "images/");
    RenderFontImage(values, edit.projectFolder + "images/", edit.charset);
  } catch (const std::exception& error) {
    ShowMessage(std::string("The font image could not be made: ") + error.what(), kIconWarning);
    return;
  }
  edit.altText = dialog.AltText();
  edit.result = WriteFontImageRecord(values);
}

}  // namespace vlm::props
