/*
 * Renders text as a picture through the font image dialog and puts it in the document as a picture
 * item that carries its own settings. Both commands pass a settings record to MakeFontImage, which
 * gives back a numbered picture file, the loaded graphic and a tag with the escaped record.
 * Editing reads that record back out of the tag, so the picture can be made again. The numbering
 * counter and the dialog's settings switch live in the project settings, and the work files are
 * deleted after MakeFontImage has finished with them.
 */
#include "commands/gui/objects/font_image_commands.h"

#include <optional>

#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/font_image/font_image_record.h"
#include "properties/gui/font_image/edit_font_image.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The project's last settings with the page's colour as the background.
std::string FontImageStartRecord(const TWebIni& settings, const editor::IEditor& editor) {
  // A page without a colour gives white, 16777215 as decimal text. Otherwise the mask keeps the
  // low 24 bits, so 0xFF336699 becomes 0x336699 and is stored as 3368601.
  const richdoc::Colour colour = editor.document().color;
  const int background = colour == richdoc::kNoColour ? 0xFFFFFF : static_cast<int>(colour & 0xFFFFFF);
  return SetField(settings.NETFONTIMAGE, 7, std::to_string(background));
}

// The record is kept unescaped here for the settings, while the tag holds its escaped form.
// Callers move the graphic out, so it can be used once.
struct MadeFontImage {
  std::string record;
  std::string fileName;
  richdoc::Graphic graphic;
  std::string tag;
};

// Runs the dialog (or applies the record) and copies the rendered picture
// under its own numbered name; nothing when cancelled or not made.
std::optional<MadeFontImage> MakeFontImage(TWebIni& settings, editor::IEditor& editor, const std::string& record,
                                           bool autoApply) {
  // The edit object carries values both ways: the start record, folder and colours go in, and the
  // result, alternative text and settings switch come back.
  props::FontImageEdit edit;
  edit.autoApply = autoApply;
  edit.record = record;
  edit.projectFolder = settings.ProjectFolder();
  const richdoc::Colour colour = editor.document().color;
  edit.editorColor = colour == richdoc::kNoColour ? 0xFFFFFF : static_cast<int>(colour & 0xFFFFFF);
  if (Dataset& pages = dm().tabWeb; pages.Active() && !pages.IsEmpty()) edit.charset = GetPageCharset(pages);
  edit.settingsShown = settings.FI_SETTINGS_ON;
  props::EditFontImage(edit);
  // This is saved before the result is checked, so the switch is kept even when no picture was
  // made.
  settings.FI_SETTINGS_ON = edit.settingsShown;
  MadeFontImage made;
  made.record = Trim(edit.result);
  if (made.record.empty()) return std::nullopt;
  const props::FontImageValues values = props::ReadFontImageRecord(made.record);
  const std::string images = settings.ProjectFolder() + "images/";
  // The number is used and then raised before the copy is tried. With XFI_ID at 12 the name is
  // built from 12 and the setting becomes 13, even if the copy fails.
  made.fileName = props::FontImageFileName(values, settings.XFI_ID);
  settings.XFI_ID = settings.XFI_ID + 1;
  if (!CopyFileTo(images + values.picture, images + made.fileName)) return std::nullopt;
  std::optional<richdoc::Graphic> graphic;
  try {
    graphic = editor::LoadDroppedPicture(images + made.fileName);
  } catch (const std::exception&) {
  }
  if (!graphic) return std::nullopt;
  made.graphic = std::move(*graphic);
  // Escaping keeps an "&" inside the text or the record from ending its parameter early. The
  // closing "&" is needed too, because EditCurrentFontImage reads the record up to the next "&".
  made.tag = richdoc::ParamsToItemTag("&alt=" + EscapeNonWordChars(EncodePageText(edit.altText, -1), "%") +
                                          "&fimageini=" + EscapeNonWordChars(made.record, "%") + "&",
                                      "&");
  return made;
}

// Both commands call this last, also after a cancelled dialog, since work files may be left from
// the rendering.
void DeleteFontImageWorkFiles(const std::string& projectFolder) {
  const std::string images = projectFolder + "images/";
  DeleteFiles(images + "xfi_temp.gif|" + images + "xfi_temp.png|" + images + "xfi_temp1.png|");
}

}  // namespace

void InsertFontImage(editor::IEditor& editor, bool autoApply) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  // Automatic use takes the stored record unchanged, including its background; the dialog starts
  // with the page's colour instead.
  const std::string record = autoApply ? settings->NETFONTIMAGE : FontImageStartRecord(*settings, editor);
  std::optional<MadeFontImage> made = MakeFontImage(*settings, editor, record, autoApply);
  if (made) {
    richdoc::Item item = richdoc::PictureItem(made->fileName);
    item.graphic = std::move(made->graphic);
    item.tag = made->tag;
    editor.InsertItem(std::move(item));
    if (autoApply) {
      Dataset& pages = dm().tabWeb;
      const bool index =
          pages.Active() && !pages.IsEmpty() && pages.FieldByName("W_PAGETYPE").AsInteger() == page_type::kIntro;
      // An intro page, or no current page, leaves the folder empty and the copy goes straight into
      // "web/". The folder is joined directly to the file name, so it has to bring its own closing
      // slash.
      const std::string folder = pages.Active() && !pages.IsEmpty() && !index ? GetPageFolder(pages, false) : "";
      CopyFileTo(settings->ProjectFolder() + "images/" + made->fileName,
                 settings->ProjectFolder() + "web/" + folder + made->fileName);
    } else {
      // Only settings confirmed in the dialog become the project's last ones; an automatic run
      // leaves them alone.
      settings->NETFONTIMAGE = made->record;
    }
  }
  DeleteFontImageWorkFiles(settings->ProjectFolder());
}

void EditCurrentFontImage(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!settings || !info) return;
  std::string record = UrlDecode(ExtractBetween(info->tag, "&fimageini=", "&"));
  // A picture without a stored record starts from the project's last settings, like a new font
  // image.
  if (record.empty()) record = FontImageStartRecord(*settings, editor);
  std::optional<MadeFontImage> made = MakeFontImage(*settings, editor, record, false);
  if (made) {
    editor::UndoGroupGuard step(editor, "font image");
    info->name = made->fileName;
    info->graphic = std::move(made->graphic);
    info->tag = made->tag;
    info->align = 0;
    // The old width and height belonged to the replaced graphic, so they are not carried over to
    // the new one.
    info->width = info->height = 0;
    editor.SetCurrentPictureInfo(*info);
  }
  DeleteFontImageWorkFiles(settings->ProjectFolder());
}

}  // namespace vlm
