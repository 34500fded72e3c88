/*
 * Collects a caption, a style and a sign for a CSS button and writes them to the document as a
 * picture item whose tag carries the settings. What stands at the caret decides the start values:
 * a picture gives up its stored tag, selected text becomes the caption, and otherwise the dialog
 * starts without either. The dialog object holds the values even when it is never shown, so both
 * routes meet at the same code that builds the name and tag. The style is remembered in the
 * project settings once the button has been written.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/objects/css_button_command.h"

#include <QApplication>

#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/buttons/css_button_params.h"
#include "properties/gui/buttons/css_button_dialog.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool EditCssButton(editor::IEditor& editor, const std::string& presetName) {
  TWebIni* settings = WebIni();
  if (!settings) return false;
  std::optional<editor::PictureInfo> picture;
  if (editor.CurrentItemCode() == editor::kCodePicture) picture = editor.CurrentPictureInfo();
  // A picture at the caret wins over a selection, so its text is never taken as selected text.
  const bool textSelected = !picture && editor.HasSelection();
  if (textSelected) editor.NormalizeSelection();

  props::Tweb_ButtonFactory_frm2 dialog(settings->ProjectFolder(), DialogOwner());
  dialog.lastLayout = settings->BF2_LAYOUT;
  std::string oldTag;
  if (picture) {
    oldTag = UrlDecode(picture->tag);
    const props::CssButtonValues stored = props::ReadCssButtonTag(oldTag);
    dialog.captionText = DecodePageText(UrlDecode(GetFieldBy(picture->name, 2, '|')), -1);
    dialog.styleText = stored.css;
    dialog.signClass = stored.signClass;
    dialog.signPosition = stored.signPosition;
  } else if (textSelected) {
    dialog.captionText = editor.SelectedText();
    oldTag = UrlDecode(editor.CurrentItemTag().value_or(""));
  }

  // A picture with a preset name still goes through the dialog, because textSelected is false
  // whenever a picture was found.
  if (!presetName.empty() && textSelected) {
    dialog.MakeFromPreset(presetName);
  } else {
    if (!presetName.empty()) dialog.LoadPreset(presetName);
    if (dialog.exec() != QDialog::Accepted) return false;
  }

  const std::string style = dialog.GetButtonCss();
  props::CssButtonValues values{.width = dialog.ReportedWidth(),
                                .height = dialog.ReportedHeight(),
                                .preset = dialog.PresetText(),
                                .css = style,
                                .signClass = dialog.signClass,
                                .signPosition = dialog.signPosition};
  const std::string name = props::CssButtonItemName(EncodePageText(dialog.Caption(), -1));
  const std::string tag = richdoc::ParamsToItemTag(props::CssButtonTag(oldTag, props::CssButtonParams(values)), "&");
  const int width = ParseInt(values.width, 0), height = ParseInt(values.height, 0);
  // The undo group opens only after the dialog has been accepted, so cancelling leaves no group
  // behind.
  editor::UndoGroupGuard step(editor, "css button");
  if (picture) {
    // Working on a copy of the info keeps the fields that are not set here as they were.
    editor::PictureInfo info = *picture;
    info.name = name;
    info.tag = tag;
    info.align = 0;
    info.width = width;
    info.height = height;
    editor.SetCurrentPictureInfo(info);
  } else {
    richdoc::Item item = richdoc::PictureItem(name);
    const std::string standIn =
        ProgramFolder() + "webtemplates/___shared/images/" + std::string(props::kCssButtonPicture);
    // An exception leaves item.graphic unset, and the check below then reports the picture and
    // stops before anything is inserted.
    try {
      item.graphic = editor::LoadDroppedPicture(standIn);
    } catch (const std::exception&) {
    }
    if (!item.graphic) {
      ShowMessage("The button's picture " + standIn + " cannot be read.", kIconWarning);
      return false;
    }
    item.tag = tag;
    item.width = width;
    item.height = height;
    if (!editor.InsertItem(std::move(item))) return false;
  }
  // Each failing path has returned by now, so only a written button changes the layout that the
  // next dialog starts from.
  settings->BF2_LAYOUT = style;
  return true;
}

}  // namespace vlm
