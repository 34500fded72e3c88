#include "commands/gui/media/slideshow_commands.h"

#include <QApplication>
#include <QComboBox>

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
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The float the dialog shows: "&FLOAT=" when the tag has one, else the
// picture's alignment.
int SlideshowFloatIndex(const std::string& tag, int align) {
  const std::string stored = LowerAscii(ExtractBetween(tag, "&FLOAT=", "&"));
  if (stored.empty()) return align == 1 || align == 2 ? align : 0;
  return stored == "left" ? 1 : stored == "right" ? 2 : 0;
}

// Pictures chosen for new slides, copied into the site's extimages folder
// under their own names.
std::vector<std::string> ChooseSlidePictures(TWebIni& settings) {
  std::vector<std::string> copied;
  const std::vector<std::string> files = pictureChooser().SelectPictureFiles(settings.LAST_SINGLEIMAGESFOLDER);
  if (files.empty()) return copied;
  settings.LAST_SINGLEIMAGESFOLDER = FileFolderOf(files.front());
  const std::string folder = settings.ProjectFolder() + "web/extimages/";
  for (const std::string& file : files) {
    const std::string target = folder + FileNameOf(ToSlashPath(file));
    if (CopyFileTo(file, target) || IsFile(target)) copied.push_back(target);
  }
  return copied;
}

}  // namespace

void EditSlideshow(editor::IEditor& editor, const std::string& tag) {
  TWebIni* settings = WebIni();
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!settings || !info) return;
  const std::string project = settings->ProjectFolder();
  props::Tweb_multislide_frm dialog(QApplication::activeWindow(), project, -1);
  dialog.SlideshowKind = ParseInt(ExtractBetween(tag, "&SLID=", "&"), 0);
  dialog.cmb_float->setCurrentIndex(SlideshowFloatIndex(tag, info->align));
  dialog.chooseSlidePictures = [settings] { return ChooseSlidePictures(*settings); };
  dialog.pickInternalLink = [&dialog](QWidget* anchor, std::string& url) {
    TM_Url_properties link(url, 0, true);
    QString picked = QString::fromStdString(url), caption;
    if (!props::SelectInternalLink(&dialog, anchor, false, dialog.MiniEditor, link, "", picked, caption)) return false;
    url = picked.toStdString();
    return true;
  };
  dialog.LoadParameters(tag, false);
  dialog.GivenParams = tag;
  if (dialog.exec() != QDialog::Accepted) return;

  const std::vector<std::string> slides = dialog.Slides();
  const std::string params = dialog.GetMultiSlideParameters(props::ReplaceSlideList(tag, slides));
  editor::UndoGroupGuard step(editor, "slideshow properties");
  info->align = dialog.cmb_float->currentIndex();
  if (!slides.empty()) {
    // The page shows the first slide.
    const std::string first = FileNameOf(props::SlidePicture(slides.front()));
    const std::string picture = project + "images/" + first;
    if (!first.empty() && first != info->name && CopyFileTo(project + "web/extimages/" + first, picture)) {
      if (std::optional<richdoc::Graphic> graphic = editor::LoadDroppedPicture(picture)) {
        info->name = first;
        info->graphic = std::move(*graphic);
      }
    }
  }
  info->tag = richdoc::ParamsToItemTag(params, "&");
  editor.SetCurrentPictureInfo(*info);
}

}  // namespace vlm
