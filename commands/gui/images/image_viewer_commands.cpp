#include "commands/gui/images/image_viewer_commands.h"

#include "commands/core/images/images_plugin.h"
#include "commands/core/images/picture_links.h"
#include "commands/gui/media/media_page.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/webtext_url.h"
#include "imaging/core/images/images_settings.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void EditImageViewer(editor::IEditor& editor, const std::string& tag) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string decoded = UrlDecode(tag);
  const int id = ParseInt(ExtractBetween(decoded, "imdb_", ".xml"), 0);
  if (id < 1) {
    ShowMessage("This image viewer names no picture database.", kIconWarning);
    return;
  }
  ImagesPluginCall call;
  const std::string stored = UrlDecode(ExtractBetween(tag, "&rs=", "&"));
  if (stored.find("<rs>") != std::string::npos) {
    ParseResizeSettings(stored, call.rs);
  } else {
    call.rs.Mode = kImagesViewer;
    call.rs.UseCaptions = true;
  }
  call.rs.EditExisting = true;
  call.slideshowId = id;
  call.pageFolder = MediaPageFolder();
  call.startFolder = settings->LAST_IMAGESFOLDER.empty() ? "none" : settings->LAST_IMAGESFOLDER;
  TImagesPlugin plugin(settings->ProjectFolder(), settings);
  if (plugin.Execute(editor, call).empty()) return;
  // The pictures and database are new; the object keeps its size and number.
  editor.SetCurrentItemTag(
      richdoc::ParamsToItemTag(richdoc::SetObjectParam(tag, "rs", EscapeTagText(plugin.ResizeSettingsText())), "&"));
}

}  // namespace vlm
