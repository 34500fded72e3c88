/*
 * Replaces the stored document of the current page and makes the open editor show it. The bytes
 * are parsed into a throwaway document first, so content that does not load is reported before the
 * record is touched. Only then is W_PAGE set, the editor reloaded from the record and the change
 * announced. The same editor also supplies the text styles that accompany an exported package.
 */
#include "commands/gui/pagefiles/page_content_swap.h"

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/ports/message_sink.h"
#include "platform/dataset/dataset.h"
#include "shell/core/page_editor/page_editor_binding.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool ReplaceCurrentPageContent(const std::string& bytes, const std::string& name) {
  PageEditorHost* host = MainPageEditor();
  if (!host) return false;
  richdoc::Document check;
  const richdoc::VdocResult loaded = richdoc::LoadVdoc(bytes, check, name);
  if (!loaded.ok) {
    ShowMessage(loaded.message, kIconError);
    return false;
  }
  Dataset* page = EditableCurrentPage();
  if (!page) return false;
  // The bytes are stored as they came; the parsed document served only as a test.
  page->FieldByName("W_PAGE").SetString(bytes);
  // The editor loads the record again, with the page's own styles and pictures.
  host->Binding().Reload();
  host->Binding().RecordChanged(*page);
  host->View().setFocus();
  return true;
}

PackageTextStyles EditorPackageStyles() {
  PageEditorHost* host = MainPageEditor();
  if (!host || !WebIni()) return {};
  return {host->Editor().document().styles().get(), WebIni()->UNICODE2};
}

}  // namespace vlm
