/*
 * Creates roll-over pictures and edits the HTML laid over them, with the whole roll-over kept as
 * parameters in the picture item's tag. Inserting runs from the dialog's state through copies of
 * the picture files into the project to a picture item whose tag carries the link. Editing takes
 * the HTML fragment out of that tag, passes it through the mini editor and puts it back in the
 * same place. Both paths build on the current page's folder and charset, which the helpers read
 * from the page table.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/objects/rollover_commands.h"

#include <QApplication>
#include <optional>

#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/rollover/rollover_params.h"
#include "properties/gui/html_editors/mini_html_entry.h"
#include "properties/gui/rollover/rollover_dialog.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The current page's folder below web/: "rnd/" for a randomizer block, ""
// for the intro page.
std::string RolloverPageFolder(bool forRandomizer) {
  if (forRandomizer) return "rnd/";
  Dataset& pages = dm().tabWeb;
  // With no page at hand the result is the same as for the intro page, so files go straight into
  // web/.
  if (!pages.Active() || pages.IsEmpty() || pages.FieldByName("W_PAGETYPE").AsInteger() == page_type::kIntro) return {};
  return GetPageFolder(pages, false);
}

// The way from the page's folder up to web/.
std::string RolloverUpPath(const std::string& pageFolder) {
  // One "../" for each slash: "rnd/" gives "../", "a/b/" gives "../../" and an empty folder gives
  // nothing.
  std::string up;
  for (char c : pageFolder)
    if (c == '/') up += "../";
  return up;
}

// The current page's charset for the dialogs, or 0 when no page is open.
int RolloverPageCharset() {
  Dataset& pages = dm().tabWeb;
  return pages.Active() && !pages.IsEmpty() ? GetPageCharset(pages) : 0;
}

}  // namespace

void InsertRolloverImage(editor::IEditor& editor, bool forRandomizer) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string project = settings->ProjectFolder();
  const std::string pageFolder = RolloverPageFolder(forRandomizer);
  props::Tweb_rolloverimage_frm dialog(project, RolloverPageCharset(), DialogOwner());
  dialog.randomizer = forRandomizer;
  if (dialog.exec() != QDialog::Accepted) return;
  const props::RolloverState state = dialog.Result();
  if (state.mainPicture.empty()) {
    ShowMessage("Please choose the main picture of the roll-over image.", kIconInformation);
    return;
  }
  // Only the picture kind needs a second file; the grey kind derives its shown picture from the
  // main one, and the others use a colour layer.
  if (state.kind == props::kRolloverPicture && state.rollPicture.empty()) {
    ShowMessage("Please define Roll-Over image!", kIconInformation);
    return;
  }

  // The paths are joined without a separator, so the project folder has to end in a slash, as the
  // page folder does.
  const std::string pageWeb = project + "web/" + pageFolder;
  const std::string extimages = project + "web/extimages/";
  EnsureFolder(pageWeb);
  EnsureFolder(extimages);
  std::string shown = state.mainPicture;
  props::RolloverLink link;
  link.kind = state.kind;
  link.effect = state.effect;
  link.url = state.url;
  if (state.kind == props::kRolloverPicture || state.kind == props::kRolloverGrey) {
    const std::string hover = state.kind == props::kRolloverPicture ? state.rollPicture : state.mainPicture;
    // The grey picture takes the main picture's place on the page, and the main picture itself
    // becomes the hover one.
    if (state.kind == props::kRolloverGrey) shown = state.GreyPicture();
    CopyFileTo(hover, extimages + FileNameOf(hover));
    // The link is relative to the page: for a page in "rnd/" and a hover file a.png it reads
    // "../extimages/a.png".
    link.hover = RolloverUpPath(pageFolder) + "extimages/" + FileNameOf(hover);
  } else {
    link.hover = state.ColourLayer();
  }
  const std::string shownName = FileNameOf(shown);
  // The page keeps its pictures by name: the project's images and the page's folder.
  CopyFileTo(shown, pageWeb + shownName);
  // This copy has to come before the picture is loaded, because the load below reads it from
  // images/.
  CopyFileTo(shown, project + "images/" + shownName);
  link.name = props::RolloverName(state.name, shownName);
  link.html = EncodePageText(state.html, -1);
  link.startOffset = state.startOffset;
  link.secondOffset = state.secondOffset;

  // A load that throws leaves the graphic empty, so it ends in the same message as one that
  // returns nothing. Nothing has been inserted in the document by then.
  std::optional<richdoc::Graphic> graphic;
  try {
    graphic = editor::LoadDroppedPicture(project + "images/" + shownName);
  } catch (const std::exception&) {
  }
  if (!graphic) {
    ShowMessage("The picture " + shownName + " cannot be read.", kIconWarning);
    return;
  }
  richdoc::Item item = richdoc::PictureItem(shownName);
  item.graphic = std::move(*graphic);
  item.tag = richdoc::ParamsToItemTag(props::RolloverParams(link), "&");
  editor.InsertItem(std::move(item));
}

void EditRolloverHtml(editor::IEditor& editor) {
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  TWebIni* settings = WebIni();
  if (!info || !settings) return;
  // The fragment ends at the next "&", so it stays in its encoded form from the tag to the mini
  // editor and back.
  const std::string old = ExtractBetweenCS(info->tag, "&HTML=", "&");
  const std::string pageFolder = RolloverPageFolder(false);
  props::MiniHtmlRequest request;
  request.html = old;
  request.encoded = true;
  // The size falls back from the item's own value to the loaded graphic's, and then to 200.
  request.width = info->width > 0 ? info->width : (info->graphic ? info->graphic->width : 200);
  request.height = info->height > 0 ? info->height : (info->graphic ? info->graphic->height : 200);
  request.charset = RolloverPageCharset();
  request.pageDir = pageFolder;
  // The hover picture's path sits in a rel attribute that is readable only once the tag is
  // URL-decoded.
  std::string hover = ExtractBetweenCS(UrlDecode(info->tag), "rel=\"", "\"");
  if (pageFolder.empty()) hover = ReplaceFirst(hover, "../", "");
  request.background = hover;
  const std::optional<std::string> edited = props::EditHtmlInMiniEditor(request, DialogOwner());
  // Leaving here on an unchanged text keeps an empty step out of the undo list.
  if (!edited || *edited == old) return;
  editor::UndoGroupGuard step(editor, "roll-over html");
  // The search includes the "&HTML=" prefix, so the same text elsewhere in the tag is not hit, and
  // an empty old fragment still marks the place to insert at.
  info->tag = ReplaceFirst(info->tag, "&HTML=" + old, "&HTML=" + *edited);
  editor.SetCurrentPictureInfo(*info);
}

}  // namespace vlm
