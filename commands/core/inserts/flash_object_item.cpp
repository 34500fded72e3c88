/*
 * Checks a Flash movie's header and puts a placeholder picture carrying the object's tag at the
 * caret. The picture is made first because the tag needs its final size, and the project's object
 * number moves on only after the insert.
 */
#include "commands/core/inserts/flash_object_item.h"

#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/media/flash_placeholder.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "imaging/core/pictures/picture_limits.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::optional<editor::TSwfHeaderInfo> ReadFlashMovie(const std::string& file) {
  editor::TSwfHeaderInfo info;
  editor::ReadSwfInfo(file, info);
  // The tests run from the file to its content: the frame size is judged only once the header was
  // read and found valid.
  if (info.ErrorCode == 5)
    ShowMessage("File is Read Only!", kIconError);
  else if (info.ErrorCode != 0)
    ShowMessage("File error!", kIconError);
  else if (!info.Valid)
    ShowMessage("Not valid .swf file", kIconError);
  else if (const std::string problem = PictureSizeProblem(info.Width, info.Height); !problem.empty())
    ShowMessage("The movie's frame is too large for a page: " + problem + ".", kIconError);
  else
    return info;
  return std::nullopt;
}

bool InsertFlashObjectItem(editor::IEditor& editor, TWebIni& settings, int width, int height,
                           const std::function<std::string(int width, int height, int objectId)>& tagOf) {
  editor::FlashPlaceholder placeholder;
  try {
    // A size of 0 is settled in here, so the tag below must use the placeholder's width and
    // height, not the requested ones.
    placeholder =
        editor::MakeFlashPlaceholder(0, 0, width, height, settings.ProjectFolder() + "images/", ProgramFolder());
  } catch (const std::exception& error) {
    ShowMessage(std::string("The object's picture could not be made: ") + error.what(), kIconError);
    return false;
  }
  richdoc::Item picture = richdoc::PictureItem(placeholder.fileName);
  picture.graphic = std::move(placeholder.graphic);
  picture.tag = richdoc::ParamsToItemTag(tagOf(placeholder.width, placeholder.height, settings.FLASHID), "&");
  picture.fixedSize = true;
  picture.paraStyle = editor.CurrentParaStyle();
  editor.InsertItem(std::move(picture));
  // The number just used is raised and saved at once: with FLASHID 7 the tag gets 7 and the next
  // object 8. A failed picture uses up no number.
  settings.FLASHID = settings.FLASHID + 1;
  settings.SaveSettings();
  return true;
}

}  // namespace vlm
