/*
 * Edits the slideshow at the caret in its dialog and writes the result back in one undo step. The
 * picture's data is read before the dialog opens, changed as a copy after OK and then set as a
 * whole. The dialog gets two callbacks, one that fetches new slides from the images wizard and one
 * that picks an internal link. A cancelled dialog returns before the object's tag, float or
 * picture is changed.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/media/slideshow_commands.h"

#include <QApplication>
#include <QComboBox>

#include "commands/core/images/images_plugin.h"
#include "commands/gui/media/media_page.h"
#include "content/core/links/url_properties.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "properties/core/media/slide_list.h"
#include "properties/gui/link_picker/internal_link_picker.h"
#include "properties/gui/media/slideshow_dialog.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The float the dialog shows: "&FLOAT=" when the tag has one, else the
// picture's alignment.
int SlideshowFloatIndex(const std::string& tag, int align) {
  const std::string stored = LowerAscii(ExtractBetween(tag, "&FLOAT=", "&"));
  // An alignment of 1 or 2 is already the list index; others count as no float. So without a
  // stored float 2 stays 2 and 3 becomes 0.
  if (stored.empty()) return align == 1 || align == 2 ? align : 0;
  // A stored value wins over the alignment: "Right" gives 2 even if the picture is aligned as 1.
  return stored == "left" ? 1 : stored == "right" ? 2 : 0;
}

// New slides from the images wizard, as a list only: scaled to the
// slideshow's largest slide and put into the site's extimages folder.
std::string RunSlideWizard(editor::IEditor& editor, TWebIni& settings, int maxHeight, int maxWidth) {
  ImagesPluginCall call;
  // A remembered folder that no longer exists is passed on as "none".
  call.startFolder = IsFolder(settings.LAST_IMAGESFOLDER) ? settings.LAST_IMAGESFOLDER : "none";
  call.rs.Mode = 1;
  call.rs.ListOnly = true;
  call.rs.EditExisting = true;
  // Height comes before width in this function and in the dialog's callback. Both are plain ints,
  // so the compiler would not notice a swap.
  call.rs.PopupMaxHeight = maxHeight;
  call.rs.PopupMaxWidth = maxWidth;
  call.rs.UseCaptions = true;
  return TImagesPlugin(settings.ProjectFolder(), &settings).Execute(editor, call);
}

}  // namespace

void EditSlideshow(editor::IEditor& editor, const std::string& tag) {
  TWebIni* settings = WebIni();
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!settings || !info) return;
  const std::string project = settings->ProjectFolder();
  props::Tweb_multislide_frm dialog(DialogOwner(), project, -1);
  dialog.PageFolder = MediaPageFolder();
  dialog.TemplateFolder = settings->projectTemplateFolder;
  // A tag without SLID counts as kind 0.
  dialog.SlideshowKind = ParseInt(ExtractBetween(tag, "&SLID=", "&"), 0);
  dialog.cmb_float->setCurrentIndex(SlideshowFloatIndex(tag, info->align));
  // The callback holds the editor by reference and the settings as a pointer, which is enough
  // because the dialog ends within this function.
  dialog.runImagesWizard = [&editor, settings](int maxHeight, int maxWidth) {
    return RunSlideWizard(editor, *settings, maxHeight, maxWidth);
  };
  // The address goes in as the present link and comes out as the picked one. When nothing is
  // picked, false is returned and the address stays as it was.
  dialog.pickInternalLink = [&dialog](QWidget* anchor, std::string& url) {
    TM_Url_properties link(url, 0, true);
    QString picked = QString::fromStdString(url), caption;
    if (!props::SelectInternalLink(&dialog, anchor, false, dialog.MiniEditor, link, picked, caption)) return false;
    url = picked.toStdString();
    return true;
  };
  dialog.LoadParameters(tag, false);
  dialog.GivenParams = tag;
  if (dialog.exec() != QDialog::Accepted) return;

  const std::vector<std::string> slides = dialog.Slides();
  // The new slide list goes into the old tag first, and the dialog then works its own settings
  // into that result.
  const std::string params = dialog.GetMultiSlideParameters(props::ReplaceSlideList(tag, slides));
  editor::UndoGroupGuard step(editor, "slideshow properties");
  // The list index is stored directly as the alignment, the reverse of what SlideshowFloatIndex
  // does.
  info->align = dialog.cmb_float->currentIndex();
  if (!slides.empty()) {
    // The page shows the first slide.
    const std::string first = FileNameOf(props::SlidePicture(slides.front()));
    const std::string picture = project + "images/" + first;
    // Slides lie in web/extimages/, while the editor's picture comes from images/, so the first
    // slide is copied over. If it is already the shown picture, nothing is copied.
    if (!first.empty() && first != info->name && CopyFileTo(project + "web/extimages/" + first, picture)) {
      // Name and graphic change together or not at all. If the picture cannot be loaded, the old
      // one stays.
      if (std::optional<richdoc::Graphic> graphic = editor::LoadDroppedPicture(picture)) {
        info->name = first;
        info->graphic = std::move(*graphic);
      }
    }
  }
  // The parameters are stored even when the picture could not be exchanged, so the slide changes
  // are kept.
  info->tag = richdoc::ParamsToItemTag(params, "&");
  editor.SetCurrentPictureInfo(*info);
}

}  // namespace vlm
