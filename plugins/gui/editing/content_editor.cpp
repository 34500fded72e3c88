/*
 * Fetches what content editors need from the open page editor, the program folder and the
 * settings, with a fallback where no page editor or project is open.
 */
#include "plugins/gui/editing/content_editor.h"

#include "content/core/styles/style_files.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/pipeline/page_exporter.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

// With a page editor open, its own styles are handed out. Otherwise the caller gets a new sheet
// made from the site's styles.
richdoc::SharedStyleSheet ContentEditorSheet() {
  if (PageEditorHost* host = MainPageEditor()) return host->Editor().styles();
  return std::make_shared<richdoc::StyleSheet>(siteStyleSheet());
}

richdoc::DefaultPictureResolver ContentPictureResolver(const std::string& projectFolder) {
  return richdoc::DefaultPictureResolver(projectFolder, SharedTemplateFolder(ProgramFolder()) + "images/",
                                         ProbePictureSize);
}

TColor MainEditorColour() {
  PageEditorHost* host = MainPageEditor();
  return host ? host->View().BackgroundColour() : clNone;
}

std::string OpenProjectFolder() {
  const TWebIni* web = WebIni();
  return web ? web->ProjectFolder() : std::string();
}

}  // namespace vlm
