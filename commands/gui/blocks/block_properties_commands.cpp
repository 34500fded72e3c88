// The block properties commands of the page editor's host: a div box opens
// "Div Properties", horizontal and vertical tabs "Tabs Properties", a
// vertical list "Vertical List Properties", a slide bar "Slidebar
// Properties", a horizontal accordion "Horizontal Accordion".
#include <QApplication>

#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/core/blocks/block_properties.h"
#include "commands/core/blocks/preview_block.h"
#include "commands/gui/editor_commands.h"
#include "foundation/core/text/search/extract.h"
#include "generation/core/preview/block_preview.h"
#include "platform/dataset/dataset.h"
#include "site/core/table/tdm.h"
#include "site/core/pages/page_charset.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "properties/gui/blocks/accordion_properties_dialog.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "properties/gui/blocks/scroller_properties_dialog.h"
#include "properties/gui/blocks/tabs_properties_dialog.h"
#include "properties/gui/blocks/ul_properties_dialog.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Whether a page is current, whose folder and charset a preview takes.
bool PreviewOnPage() {
  Dataset& pages = dm().tabWeb;
  return pages.Active() && !pages.IsEmpty();
}

// The page a block preview is exported for: the current one's folder and charset.
ContentPage CurrentPreviewPage() { return {ObjectPageFolder(), PreviewOnPage() ? GetPageCharset(dm().tabWeb) : 0}; }

// The div box dialog previews the box as the current page's build writes it.
props::DivPreviewSource DivPreviewOf(TWebIni* settings, const richdoc::Table& table) {
  props::DivPreviewSource source;
  // Without settings there is no project to render in, so the source goes back with render unset.
  if (!settings) return source;
  const ContentPage page = CurrentPreviewPage();
  source.projectFolder = settings->ProjectFolder();
  source.pageFolder = page.folder;
  Dataset& pages = dm().tabWeb;
  // The page CSS is optional: the column may be missing from the data set, and only the part
  // between the css tags is used.
  if (PreviewOnPage() && pages.HasField("W_PAGECSS"))
    source.pageCss = ExtractBetween(pages.FieldByName("W_PAGECSS").AsString(), "<css>", "</css>");
  // The table is held by reference, so it must outlive the dialog that keeps this source; the
  // callback that receives the table also holds the dialog, which keeps that order. The page is a
  // copy, so its folder and charset stay those of the moment the dialog was set up.
  source.render = [settings, &table, page](const props::DivBlockParams& params) {
    // An empty block means the table has no place in a page, and the preview then carries a
    // message instead of a rendering.
    const std::string block = StoredDivPreviewBlock(table, params);
    if (!block.empty()) return RenderBlockPreview(*settings, block, page);
    BlockPreview none;
    none.message = "The box is not in a page.";
    return none;
  };
  return source;
}

// The tabs dialog previews the block as the current page's build writes it.
props::TabsPreviewSource TabsPreviewOf(TWebIni* settings, const richdoc::Table& table) {
  props::TabsPreviewSource source;
  if (!settings) return source;
  const ContentPage page = CurrentPreviewPage();
  source.projectFolder = settings->ProjectFolder();
  source.pageFolder = page.folder;
  source.charsetName = GetCharsetName(page.charset);
  // Width and page height travel beside the block's parameters, as they do in the TabsChoice
  // returned on OK.
  source.render = [settings, &table, page](const props::TabBlockParams& params, const std::string& width,
                                           const std::string& pageHeight) {
    const std::string block = StoredTabsPreviewBlock(table, params, width, pageHeight);
    if (!block.empty()) return RenderBlockPreview(*settings, block, page);
    BlockPreview none;
    none.message = "The tabs are not in a page.";
    return none;
  };
  return source;
}

}  // namespace

// Each kind named here runs its own core edit function, which hands the table to a callback that
// shows the dialog and answers with the new values, or with nothing on cancel. For these kinds the
// result is true only when a dialog was accepted, so it stays false if the callback is not called.
// InsertBlockAtCaret relies on this: false makes it undo the block it has just inserted.
bool EditorCommands::EditBlockProperties(editor::IEditor& editor, const std::string& kind) {
  // The callbacks set this through a reference, so the edit functions must call them before
  // returning.
  bool accepted = false;
  TWebIni* settings = WebIni();
  const bool utf8 = !settings || settings->UNICODE2;
  if (kind == "div") {
    // A preset's automatic colours follow the page's background in the editor.
    PageEditorHost* host = MainPageEditor();
    // The editors are compared by address: for one other than the main page's, such as a mini
    // editor, the colour stays clNone.
    const TColor page = host && &host->Editor() == &editor ? host->View().BackgroundColour() : clNone;
    EditDivProperties(editor,
                      [settings, utf8, page, &accepted](
                          const richdoc::Table& table, const std::string& tag) -> std::optional<props::DivBlockParams> {
                        props::Tfrm_divProperties dialog(DialogOwner());
                        dialog.SetEncoding(0, utf8);
                        dialog.PageColour = page;
                        // The id is handed out and the counter moved on in one step: with DIVID at
                        // 7 the dialog gets 7 and the next request 8. An id taken this way is not
                        // given back here when the dialog is cancelled.
                        dialog.NextDivId = [settings] { return settings ? settings->DIVID++ : 1; };
                        dialog.SetPreview(DivPreviewOf(settings, table));
                        // The preview and the id source are set before the block is loaded, so
                        // loading can already use them.
                        dialog.LoadBlock(table, tag);
                        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
                        accepted = true;
                        return dialog.Result();
                      });
  } else if (kind == "tab") {
    EditTabsProperties(
        editor,
        [settings, utf8, &accepted](const richdoc::Table& table, const std::string& tag) -> std::optional<TabsChoice> {
          props::Tfrm_tabsProperties dialog(DialogOwner());
          dialog.SetEncoding(0, utf8);
          dialog.SetPreview(TabsPreviewOf(settings, table));
          dialog.LoadBlock(table, tag);
          if (dialog.exec() != QDialog::Accepted) return std::nullopt;
          accepted = true;
          return TabsChoice{dialog.Result(table.borderWidth), dialog.BlockWidth(), dialog.PageHeight()};
        });
  } else if (kind == "ul") {
    EditListProperties(
        editor,
        [settings, &accepted](const richdoc::Table& table, const std::string& params) -> std::optional<std::string> {
          props::Tfrm_UlProperties dialog(DialogOwner());
          // Lists and accordions share one counter, which InsertBlockAtCaret also uses for a new
          // accordion; this keeps their ids apart.
          dialog.NextListId = [settings] { return settings ? settings->CSSTAB_ID++ : 1; };
          if (settings) dialog.SetPreviewProject(settings->ProjectFolder());
          // The accordion is withheld only when there are settings and their DOCTYPE is empty.
          dialog.SetAccordionAvailable(!settings || !settings->DOCTYPE.empty());
          dialog.LoadBlock(table, params);
          if (dialog.exec() != QDialog::Accepted) return std::nullopt;
          accepted = true;
          return dialog.Result();
        });
  } else if (kind == "scr") {
    EditScrollerProperties(
        editor,
        [settings, utf8, &accepted](const richdoc::Table& table,
                                    const std::string& tag) -> std::optional<props::ScrollerBlockParams> {
          props::Tfrm_scrollerProperties dialog(DialogOwner());
          dialog.SetEncoding(0, utf8);
          if (settings) dialog.SetProject(settings->ProjectFolder());
          dialog.NextSlidebarId = [settings] { return settings ? settings->SLIDEBAR_ID++ : 1; };
          dialog.LoadBlock(table, tag);
          if (dialog.exec() != QDialog::Accepted) return std::nullopt;
          accepted = true;
          return dialog.Result();
        });
  } else if (kind == "hul") {
    EditAccordionProperties(
        editor,
        [settings, &accepted](const richdoc::Table& table, const std::string& params) -> std::optional<std::string> {
          props::Tfrm_HUlProperties dialog(DialogOwner());
          if (settings) dialog.SetProject(settings->ProjectFolder());
          dialog.NextListId = [settings] { return settings ? settings->CSSTAB_ID++ : 1; };
          dialog.LoadBlock(table, params);
          if (dialog.exec() != QDialog::Accepted) return std::nullopt;
          accepted = true;
          return dialog.Result();
        });
  } else {
    // A kind not handled above, such as "vtab", goes to the base port, so callers must pass "tab"
    // for vertical tabs, as InsertBlockAtCaret does.
    return EditorCommandPort::EditBlockProperties(editor, kind);
  }
  return accepted;
}

}  // namespace vlm
