/*
 * Wraps the editor install with its user side: takes the folders from the open project, reads the
 * Shift key, asks for an archive when it is held, and shows the outcome in a message box. When the
 * shipped languages were unpacked, the language settings are shown before that message.
 */
#include "shell/core/editor_commands/tinymce_user_install.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/prompter.h"
#include "platform/codepage/codepage.h"
#include "shell/core/editor_commands/tinymce_install.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

void ShowEditorLanguage(const TWebIni& settings) {
  Dataset& pages = dm().tabWeb;
  // Without a current record there is no W_LANGUAGE to read.
  if (!pages.Active() || pages.IsEmpty()) return;
  const std::string language = DecodePageText(pages.FieldByName("W_LANGUAGE").AsString(), -1);
  mainWindowPort().ShowLanguageSettings(settings.GetLanguageIndex(codepage::Utf8ToUtf16(language)));
}

}  // namespace

int InstallTinyMceForUser(const std::function<std::string(const std::string& title)>& askArchive) {
  const TWebIni* settings = WebIni();
  if (!settings) return kTinyMceNotInstalled;
  TinyMceSources sources{.programFolder = ProgramFolder(), .projectFolder = settings->ProjectFolder()};
  sources.picked = IsKeyDown(VK_SHIFT);
  if (sources.picked) {
    sources.archive = askArchive("Where is tinymce zip?");
    // Cancelling leaves before InstallTinyMce is called, so the upload histories stay unfiltered
    // too.
    if (sources.archive.empty()) return kTinyMceNotInstalled;
  }
  std::string message;
  bool languagesAdded = false;
  const int installed = InstallTinyMce(sources, message, &languagesAdded);
  if (languagesAdded) ShowEditorLanguage(*settings);
  if (!message.empty()) Ask(message, kButtonOk, 64);
  return installed;
}

}  // namespace vlm
