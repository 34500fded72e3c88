/*
 * Gathers what a table preview needs from the open project and its current page: folders, charset,
 * sorting script and three callbacks. Values are read once, at the call, so a later change of page
 * needs a new source. The callbacks hold their own copies, except for the settings.
 */
#include "commands/gui/tables/table_preview_source.h"

#include "commands/core/framed_boxes/framed_block_insert.h"
#include "commands/core/framed_boxes/table_block_preset.h"
#include "commands/gui/editor_commands.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/site_ini.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {

TablePreviewSource CurrentPageTablePreview(TWebIni* settings) {
  TablePreviewSource source;
  if (!settings) return source;
  Dataset& pages = dm().tabWeb;
  // Without a current page the charset is 0.
  const int charset = pages.Active() && !pages.IsEmpty() ? GetPageCharset(pages) : 0;
  const std::string project = settings->ProjectFolder();
  source.projectFolder = project;
  source.pageFolder = ObjectPageFolder();
  source.charsetName = GetCharsetName(charset);
  source.sortableHead =
      GetSiteIniSection(settings->projectTemplateFolder, ProgramFolder(), "SORTABLE", settings->userTemplateFolder);
  source.encodeCaption = [charset](const std::string& caption) { return EncodePageText(caption, charset); };
  const ContentPage page{source.pageFolder, charset};
  // Holds the bare settings pointer, so the settings must outlive the source.
  source.render = [settings, page](const std::string& block, const std::function<std::string(std::string)>& mark) {
    return RenderBlockPreview(*settings, block, page, mark);
  };
  // Copies the chosen preset's border images into the project; a file error is shown and doesn't
  // reach the caller.
  source.chooseBoxPreset = [project](const std::string& name) {
    try {
      CopyBoxImages(name, LoadTableBlockPreset(name, project + "web/extimages/"), ProgramFolder() + "webtemplates/",
                    project);
    } catch (const FileError& error) {
      ShowMessage(error.what(), kIconError);
    }
  };
  return source;
}

}  // namespace vlm
