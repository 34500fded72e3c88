/*
 * Inserts and edits the audio/video player object, whose play list is a file named after the
 * player's number. The player dialog does the editing, and this code turns its result into the
 * parameters stored in the object's tag. Those parameters sit inside the tag as one escaped value,
 * so they are decoded before the dialog sees them and escaped again on the way back. The Flash
 * properties tab reaches the same dialog through a callback, but there the result goes into the
 * tab's fields and not into the page.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/media/player_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

#include "commands/core/inserts/flash_object_item.h"
#include "commands/gui/media/media_page.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/media/image_viewer_params.h"
#include "properties/core/media/player_object_params.h"
#include "properties/core/media/player_settings_file.h"
#include "properties/core/media/player_skins.h"
#include "properties/gui/media/flash_movie_dialog.h"
#include "properties/gui/media/player_dialog.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// A new player comes with number 0 and empty parameters; an existing one brings the number and
// parameters read from its tag.
std::unique_ptr<props::Tfrm_advancedplayer> MakePlayerDialog(TWebIni& settings, int playerId,
                                                             const std::string& params) {
  auto dialog = std::make_unique<props::Tfrm_advancedplayer>(DialogOwner(), settings.ProjectFolder(), ProgramFolder());
  dialog->SetPlayer(MediaPageFolder(), MediaPageCharset(), playerId, params);
  return dialog;
}

// The list file serves as skin and as list: number 7 with autoplay gives
// "skin=apdb_7.xml&list=apdb_7.xml&autoplay=1".
std::string PlayerParams(int playerId, bool autoplay) {
  const std::string list = "apdb_" + std::to_string(playerId) + ".xml";
  return WithAutoplay("skin=" + list + "&list=" + list, autoplay);
}

// The player dialog on the player's list, Params its decoded parameters.
// After OK: the parameters naming its (maybe new) list with the dialog's
// Autoplay, and the new skin's size when the skin changed.
struct PlayerDialogResult {
  // Kept decoded; whoever puts it into a tag has to escape it.
  std::string params;
  bool autoplay = false;
  std::string skin;
  std::optional<props::PlayerSkinSize> newSize;
};

// An empty result means the dialog was not accepted, and callers then change nothing.
std::optional<PlayerDialogResult> RunPlayerDialog(TWebIni& settings, const std::string& params) {
  const int playerId = props::PlayerListNumber(params);
  auto dialog = MakePlayerDialog(settings, playerId, params);
  dialog->LoadEntries();
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  PlayerDialogResult result;
  result.autoplay = dialog->chb_autoplay->isChecked();
  // With the same number only the flag is exchanged and the other parameters stay. A new number
  // means another list file, so the parameters are built from scratch.
  result.params = dialog->PlayerId == playerId ? WithAutoplay(params, result.autoplay)
                                               : PlayerParams(dialog->PlayerId, result.autoplay);
  result.skin = dialog->Skin();
  // The size is reported only for a changed skin, so a size given to the object by hand lasts as
  // long as its skin does.
  if (result.skin != dialog->StartSkin) result.newSize = props::ReadPlayerSkinSize(dialog->SkinData());
  return result;
}

}  // namespace

// Exchanges just the value and leaves its neighbours alone: "list=a.xml&autoplay=1&x=2" with false
// becomes "list=a.xml&autoplay=0&x=2".
std::string WithAutoplay(const std::string& params, bool autoplay) {
  const std::string flag = autoplay ? "1" : "0";
  const size_t at = params.find("autoplay=");
  if (at == std::string::npos) return params + "&autoplay=" + flag;
  // 9 is the length of "autoplay=".
  const size_t from = at + 9;
  // As the last parameter it has no "&" behind it; its value then runs to the end of the text.
  const size_t end = params.find('&', from);
  std::string out = params;
  out.replace(from, (end == std::string::npos ? params.size() : end) - from, flag);
  return out;
}

// The inner parameters have "&" and "=" of their own. Without the escaping they would be read as
// parameters of the tag and cut the params value short.
std::string MediaPlayerTag(int playerId, bool autoplay, int width, int height, int objectId) {
  return "%FLASH&type=FLASH&src=player.swf&width=" + std::to_string(width) + "&height=" + std::to_string(height) +
         "&w_pro=false&h_pro=false&quality=high&Version=9&pgdir=true&params=" +
         EscapeNonWordChars(PlayerParams(playerId, autoplay), "%") + "&id=" + std::to_string(objectId) +
         "&wmode=2&allowFullScreen=TRUE&loop=FALSE&%";
}

void InsertMediaPlayer(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  if (!settings || editor.readOnly()) return;
  // Number 0 stands for a player that has no list yet, so LoadEntries is not called here as it is
  // for an existing one.
  auto dialog = MakePlayerDialog(*settings, 0, "");
  dialog->SelectStartSkin(settings->ADVPLAYER_LASTSKIN);
  if (dialog->exec() != QDialog::Accepted) return;
  const props::PlayerSkinSize size = props::ReadPlayerSkinSize(dialog->SkinData());
  // Read after OK, because the dialog was given 0 and the tag needs the number it holds now.
  const int playerId = dialog->PlayerId;
  const bool autoplay = dialog->chb_autoplay->isChecked();
  // The skin decides the size asked for; the tag takes the size that comes back through the
  // callback.
  InsertFlashObjectItem(editor, *settings, size.width, size.height, [&](int width, int height, int objectId) {
    return MediaPlayerTag(playerId, autoplay, width, height, objectId);
  });
}

void EditMediaPlayer(editor::IEditor& editor, const std::string& tag) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  // The value is kept in its escaped form as well, since exactly this text has to be found again
  // in the tag below.
  const std::string rawParams = ExtractBetween(tag, "&params=", "&");
  const std::optional<PlayerDialogResult> edited = RunPlayerDialog(*settings, UrlDecode(rawParams));
  if (!edited) return;
  std::string newTag =
      ReplaceFirst(tag, "&params=" + rawParams + "&", "&params=" + EscapeNonWordChars(edited->params, "%") + "&");
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (const std::optional<props::PlayerSkinSize>& size = edited->newSize) {
    // Tag and picture get the same numbers, so that the object in the editor matches what the tag
    // says.
    newTag = SetBetween(newTag, "&width=", "&", std::to_string(size->width), "&%");
    newTag = SetBetween(newTag, "&height=", "&", std::to_string(size->height), "&%");
    if (info) {
      info->width = size->width;
      info->height = size->height;
    }
  }
  // A new skin is stored even when its size leaves the tag's text the same, as when both skins are
  // 400 wide and 300 high.
  if (newTag == tag && !edited->newSize) return;
  editor::UndoGroupGuard step(editor, "player properties");
  if (info) {
    info->tag = richdoc::ParamsToItemTag(newTag, "&");
    editor.SetCurrentPictureInfo(*info);
  } else {
    // Without picture data at the caret only the tag can be replaced.
    editor.SetCurrentItemTag(richdoc::ParamsToItemTag(newTag, "&"));
  }
}

// A tag without a list number above 0 shows an empty skin name, and no settings file is read.
void ShowPlayerControls(props::TFlashMovieDialog& dialog, TWebIni& settings, const std::string& tag) {
  const int playerId = props::PlayerListNumber(tag);
  dialog.ShowPlayer(playerId > 0 ? props::LoadPlayerSettingsFile(settings.ProjectFolder(), playerId).skin : "");
  // Runs at each press of the button and reads the memo at that moment, so parameters typed in the
  // tab count. It holds the dialog and the settings by reference, so both must live as long as the
  // callback can be called.
  dialog.editContents = [&dialog, &settings] {
    const std::optional<PlayerDialogResult> edited =
        RunPlayerDialog(settings, dialog.ed_FlashParams->toPlainText().toStdString());
    if (!edited) return;
    // The memo keeps the tab's own form of the switches.
    const std::string params = props::WithAutoplay(edited->params, edited->autoplay);
    // Repeat is taken from the tab's check box, since the player dialog's result carries only
    // Autoplay.
    dialog.ed_FlashParams->setPlainText(
        QString::fromStdString(props::WithPlayerRepeat(params, dialog.chb_player_loop->isChecked())));
    dialog.ShowPlayer(edited->skin);
    if (const std::optional<props::PlayerSkinSize>& size = edited->newSize) {
      // Only the tab's fields change here. EditFlashMovie writes them to the object when the tab
      // itself is accepted.
      dialog.ed_FlashWidth->setText(QString::number(size->width));
      dialog.ed_FlashHeight->setText(QString::number(size->height));
    }
  };
}

}  // namespace vlm
