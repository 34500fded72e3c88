/*
 * Puts HTML5 media objects into the page and edits them, using one dialog for both. Each command
 * opens the dialog, makes sure that the chosen file lies in the page's folder, and builds the
 * object's macro from the file name and the dialog's fields. A new object is a picture item with a
 * placeholder graphic that carries the macro as its tag; an edit replaces only the tag. A file
 * that cannot be copied stops either command before the page is touched.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/media/html5_media_commands.h"

#include <QApplication>
#include <QCheckBox>

#include "commands/gui/media/media_page.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/media/html5_media_macro.h"
#include "properties/gui/media/html5_media_dialog.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The folder of the edited page under the project: web/ for the intro page.
std::string MediaWebFolder(const std::string& projectFolder) { return projectFolder + "web/" + MediaPageFolder(); }

// The chosen file beside the page, under its own name only; its name, or ""
// when it could not be copied (which is said).
std::string CopyMediaBesidePage(const std::string& source, const std::string& pageFolder) {
  // Only the last part of the path is kept, as the macro names the file without a folder.
  const std::string name = FileNameOf(ToSlashPath(source));
  const std::string target = pageFolder + name;
  if (name.empty()) return {};
  // An edited object names its file beside the page by its name alone.
  if (ToSlashPath(source) == name || ToSlashPath(source) == target) return name;
  // By now the source is known to differ from the target, so the file is not copied onto itself.
  if (!CopyFileTo(source, target)) {
    ShowMessage("The media file could not be copied beside the page: " + source, kIconError);
    return {};
  }
  return name;
}

// The project folder travels with the dialog because it is needed again after OK, to find the
// folder the file is copied to.
struct OpenedMediaDialog {
  std::string projectFolder;
  std::unique_ptr<props::Tfrm_addhtml5media> dialog;
};

// Without settings the project folder is "" and the dialog's last argument is true.
OpenedMediaDialog MakeMediaDialog() {
  TWebIni* settings = WebIni();
  OpenedMediaDialog opened;
  opened.projectFolder = settings ? settings->ProjectFolder() : std::string();
  opened.dialog = std::make_unique<props::Tfrm_addhtml5media>(DialogOwner(), opened.projectFolder, MediaPageCharset(),
                                                              !settings || settings->UNICODE2);
  return opened;
}

// The placeholder the page editor shows for a media object.
std::optional<richdoc::Graphic> MediaPlaceholder(const std::string& projectFolder, const std::string& name) {
  // Without the program's own picture the object gets no graphic, but it is still inserted.
  const std::string shipped = FindPathNoCase(ProgramFolder() + "webtemplates/___shared/images/" + name);
  if (shipped.empty()) return std::nullopt;
  const std::string copy = projectFolder + "images/" + name;
  // An existing copy in the project is kept, so the picture is copied only the first time.
  if (!IsFile(copy)) CopyFileTo(shipped, copy);
  // If the copy could not be made, the program's own picture is loaded instead.
  return editor::LoadDroppedPicture(IsFile(copy) ? copy : shipped);
}

}  // namespace

void EmbedMedia(editor::IEditor& editor) {
  if (editor.readOnly()) return;
  OpenedMediaDialog opened = MakeMediaDialog();
  props::Tfrm_addhtml5media& dialog = *opened.dialog;
  if (dialog.exec() != QDialog::Accepted || dialog.Source().empty()) return;
  // The file is copied before the item is built, so a failure leaves the page as it was.
  const std::string name = CopyMediaBesidePage(dialog.Source(), MediaWebFolder(opened.projectFolder));
  if (name.empty()) return;
  const int kind = dialog.MediaKind;
  richdoc::Item picture = richdoc::PictureItem(kind == props::kMediaExternalImage ? "extimages.gif" : "playswm.gif");
  // The item's text is the placeholder's file name and serves here as the name to look up.
  picture.graphic = MediaPlaceholder(opened.projectFolder, picture.text);
  picture.tag = richdoc::ParamsToItemTag(props::InsertHtml5Media(name, kind, dialog.Fields()), "&");
  picture.fixedSize = true;
  picture.paraStyle = editor.CurrentParaStyle();
  // The item is moved away here, so all its fields have to be set above.
  editor.InsertItem(std::move(picture));
}

void EditHtml5Media(editor::IEditor& editor, const std::string& tag) {
  OpenedMediaDialog opened = MakeMediaDialog();
  props::Tfrm_addhtml5media& dialog = *opened.dialog;
  dialog.LoadParameters(tag);
  // The hidden state has no parameter of its own here; it is read from "display:none" in the css
  // value, in any letter case.
  if (ContainsNoCase(ExtractBetween(tag, "&css=", "&"), "display:none")) dialog.chb_hidden->setChecked(true);
  // The address is stored encoded: "my%20song.mp3" becomes "my song.mp3". If the user leaves it
  // so, CopyMediaBesidePage sees a bare name and returns it without copying.
  dialog.SetSource(UrlDecode(ExtractBetween(tag, "&src=", "&")));
  if (dialog.exec() != QDialog::Accepted || dialog.Source().empty()) return;
  const std::string name = CopyMediaBesidePage(dialog.Source(), MediaWebFolder(opened.projectFolder));
  if (name.empty()) return;
  editor::UndoGroupGuard step(editor, "media properties");
  // The macro is built anew from the dialog; the placeholder graphic is not exchanged.
  editor.SetCurrentItemTag(
      richdoc::ParamsToItemTag(props::InsertHtml5Media(name, dialog.MediaKind, dialog.Fields()), "&"));
}

}  // namespace vlm
