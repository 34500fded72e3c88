/*
 * Completes page frames before content is put into them. PreparePageFrame loads a page's own
 * frame, building its file first if needed, and passes it to PrepareLanguageFrame, which adds the
 * level-1 menu and the language. With space-saving menus only a placeholder is written, to be
 * filled when the page is composed.
 */
#include "generation/core/compose/language_frame.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/template_menus.h"
#include "generation/core/support/xhtml_tags.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The order matters: the lower-case macro is unified first so that the sidebar path matches both
// spellings, and that path must be changed before the macro turns into a language name.
// "../%language%/sidebar/a.gif" becomes "../images/a.gif".
std::string FillLanguage(std::string text, const std::string& language, bool allCases) {
  ReplaceAllIn(text, "%language%", "%LANGUAGE%");
  ReplaceAllIn(text, "../%LANGUAGE%/sidebar/", "../images/");
  return allCases ? ReplaceAllCases(text, "%LANGUAGE%", language) : ReplaceAll(text, "%LANGUAGE%", language);
}

}  // namespace

std::string FillContainer(const std::string& section, const std::string& placeholder, const std::string& menu) {
  const std::string filled = ReplaceFirstNoCase(section, placeholder, menu);
  // An unchanged text means the placeholder was not found; an empty section ends here too and
  // yields the bare menu.
  return filled == section ? menu : filled;
}

void PrepareLanguageFrame(TWebTemplate& engine, const std::string& menuFolder, const std::string& language,
                          TNoFramesData& frame) {
  const TWebIni& settings = engine.settings;
  if (!settings.SPACESAVINGMENUS || settings.WEBTEMPLATE_ART) {
    const SplitPage level1 = SplitPageFile(menuFolder + "LEVEL1MENU", frame.headScripts);
    frame.scratchBodyTag = level1.bodyTag;
    ReplaceAllIn(frame.body, "%LEVEL1MENU%", level1.body);
    if (settings.TEMPLATEZERO) {
      frame.mainMenuContainer =
          FillContainer(engine.GetTemplateSection("MAINMENU_CONTAINER"), "%MAINMENU%", level1.body);
    }
  } else {
    ReplaceAllIn(frame.body, "%LEVEL1MENU%", "%SPACESAVING%");
  }
  // The container is kept apart from the frame body, so it needs its own language pass.
  if (settings.TEMPLATEZERO) frame.mainMenuContainer = FillLanguage(frame.mainMenuContainer, language, true);
  frame.body = FillLanguage(frame.body, language, false);
  if (settings.IsXhtml()) frame.body = CloseXhtmlTags("img", frame.body);
}

void PreparePageFrame(TWebTemplate& engine) {
  const std::string name = "noframes" + std::to_string(engine.currentId) + ".html";
  const std::string source = engine.projectFolder + "template_user/" + name;
  if (!IsFile(source)) return;
  const std::string& language = engine.currentLanguage;
  const std::string built = engine.projectFolder + "tempmenus/" + name;
  if (!IsFile(built)) {
    const auto shared = LockSharedSiteFiles();
    // Tested again under the lock, because another holder may have built the file during the wait.
    if (!IsFile(built)) BuildMenus(engine, engine.progress, source, "", language, built);
  }
  const SplitPage split = SplitFramePageFile(built, engine.pageFrame.headScripts);
  engine.pageFrame.body = split.body;
  engine.pageFrame.bodyTag = split.bodyTag;
  // The frame's head scripts would lose a vendor support script here; this
  // program's templates load none, so there is nothing to take out.
  PrepareLanguageFrame(engine, engine.menuFolder, language, engine.pageFrame);
  // Comes last, so that the working frame receives the menu and language filled in above.
  engine.workingFrame = engine.pageFrame;
}

}  // namespace vlm
