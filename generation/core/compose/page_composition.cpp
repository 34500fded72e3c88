/*
 * Takes the dataset's current record from its stage-one text to a composed page, with the engine
 * carrying all state between the steps. ComposePage first rules out records by their fields, then
 * sets the page's file and folder, describes the page, resets the frames, loads the page buffer
 * and hands over to the framed or frameless path. The other routines work on that same buffer and
 * on the engine's current id and type, so these must be set before they run. An engine therefore
 * composes one page at a time.
 */
#include "generation/core/compose/page_composition.h"

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/identity/file_identity.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/save_outcome.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/build/failed_page_writes.h"
#include "generation/core/build/stage_one_pages.h"
#include "generation/core/compose/composed_page.h"
#include "generation/core/compose/language_frame.h"
#include "generation/core/engine/pending_render.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/macros/rollover.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/parser/page_parser.h"
#include "generation/core/passes/page_footer.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/column_numbers.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Hidden and detail pages get the frame only when W_SHOWMENU asks for it
// (a null value counts as yes).
bool GetsFrame(Dataset& pages, int pageType) {
  // An ordinary menu page is framed without a look at W_SHOWMENU.
  if (!OptionalTrue(pages, "W_NOTINMENU") && !IsDetailPageType(pageType)) return true;
  const std::optional<Field> showMenu = pages.FindField("W_SHOWMENU");
  // A table without the column counts as no, unlike a null value in it.
  return showMenu && (showMenu->IsNull() || showMenu->AsBoolean());
}

// The page CSS starts from the record's own "<css>" part.
void CollectPageCss(TWebTemplate& engine) {
  engine.pageCss.clear();
  if (dm().tabWeb.Active() && !dm().tabWeb.HasField("W_PAGECSS")) {
    DeleteFiles(engine.projectFolder + "update.ini");
    return;
  }
  const std::string css = ExtractBetweenCS(FieldTextOrEmpty(engine.dataset, "W_PAGECSS"), "<css>", "</css>", "", true);
  engine.pageCss += "\r\n" + css;
}

ComposedPage DescribePage(TWebTemplate& engine) {
  Dataset& pages = engine.dataset;
  ComposedPage page;
  page.category = FieldTextOrEmpty(pages, "W_CATEGORY");
  page.charset = GetPageCharset(pages);
  page.decodedCategory = DecodePageText(page.category, page.charset);
  page.language = engine.currentLanguage;
  page.scriptName = GetPageFileName(pages, &engine.lookup, true);
  page.scriptFolder = ToSlashPath(GetPageScriptFolder(pages, true));
  page.source = engine.projectFolder + "tempdoc/" + engine.pageFolder + engine.pageFile;
  page.target = engine.projectFolder + "web/" + engine.pageFolder + engine.pageFile;
  return page;
}

}  // namespace

// The column numbers hold for the table they were taken from, so a test must be used with cursors
// of the same column order.
ComposeTest::ComposeTest(Dataset& pages)
    : id(pages.FieldByName("W_ID").Index()),
      type(pages.FieldByName("W_PAGETYPE").Index()),
      changed(ColumnNumber(pages, "W_CHANGED")) {}

// Changed means the record's own flag or an entry for its id among the pending renders. With All,
// a record that is neither is left out unless a refresh is set; without All, it goes on to the
// tests of the page type, which no refresh overrides.
bool MayComposeRecord(Dataset& pages, const TWebIni& settings, bool all, const ComposeTest& test) {
  const bool changed = OptionalTrueAt(pages, test.changed) || test.pending.Contains(pages.Fields(test.id).AsInteger());
  const bool forced = settings.REFRESHALL || settings.REFRESHMENUS;
  if (all && !forced && !changed) return false;
  const int type = pages.Fields(test.type).AsInteger();
  // A shop or catalog page without MySQL has no script; nor does it get the frame one would fill.
  if (IsListerPageType(type) && !settings.MYSQL_ENABLED) return false;
  return type != page_type::kIntro && type != page_type::kFooter;
}

// Builds a new ComposeTest on each call; a walk over many records should make one and pass it in.
bool MayComposeRecord(Dataset& pages, const TWebIni& settings, bool all) {
  return MayComposeRecord(pages, settings, all, ComposeTest(pages));
}

// The exact comparison comes first, so equal names need no lower-case copies.
bool IsSameLanguage(const std::string& recordLanguage, const std::string& language) {
  return recordLanguage == language || LowerAscii(recordLanguage) == LowerAscii(language);
}

void ComposePage(TWebTemplate& engine, bool all) {
  Dataset& pages = engine.dataset;
  engine.currentId = PageIdOf(pages);
  engine.currentType = PageTypeOf(pages);
  const int type = engine.currentType;
  // Every record meets every language pass: the cheap tests on the record's
  // own fields come before its file name is worked out or a file is read.
  if (!MayComposeRecord(pages, engine.settings, all) ||
      !IsSameLanguage(FieldTextOrEmpty(pages, "W_LANGUAGE"), engine.currentLanguage))
    return;

  engine.pageFile = GetPageFileName(pages, &engine.lookup, false);
  engine.pageFolder = GetPageFolder(pages, false);
  const bool phpLink =
      !Trim(FieldTextOrEmpty(pages, "W_EXTERNLINK")).empty() && engine.pageFile.find(".php") != std::string::npos;
  // A page with an external link and a ".php" file name is not composed, and its source is not
  // looked for.
  if (phpLink) return;
  const ComposedPage page = DescribePage(engine);
  const std::optional<FileIdentity> source = IdentityOfFile(page.source);
  // Without a stage-one file there is nothing to compose; the engine's frames and buffer still
  // hold what the last page left.
  if (!source) return;
  const bool framed = GetsFrame(pages, type) && type != page_type::kMenuSplitter;

  CollectPageCss(engine);
  engine.parentMenuId = 0;
  // Each page starts from the language's frame again, so that changes the page before made to the
  // working frame don't carry over.
  engine.workingFrame = engine.languageFrame;
  ClearFrame(engine.pageFrame);
  if (framed) PreparePageFrame(engine);
  // A text kept from stage one spares reading the file; the identity just taken goes along with
  // the request. Without a kept text the file is loaded.
  std::optional<std::string> kept = TakeStageOnePage(page.source, *source);
  engine.pageBuffer = kept ? std::move(*kept) : LoadTextFile(page.source);
  if (framed) {
    // Only framed pages are asked for this macro, in any case of letters. The frame is prepared
    // and the buffer loaded by then, but ComposeFramedPage is not reached.
    if (FindAsciiNoCase(FieldTextOrEmpty(pages, "W_PAGESCRIPTS"), "%RENDER_CONTENT_ONLY%") != std::string::npos) return;
    ComposeFramedPage(engine, page);
  } else {
    FinishFramelessPage(engine, page);
  }
}

std::string InsertFooter(TWebTemplate& engine, const ComposedPage& page, const std::string& html) {
  PageFooterRequest request;
  request.page = &engine.dataset;
  request.language = FieldTextOrEmpty(engine.dataset, "W_LANGUAGE");
  request.projectFolder = engine.projectFolder;
  request.pageType = engine.currentType;
  request.pageId = engine.currentId;
  request.pageFolder = engine.pageFolder;
  request.fileName = page.scriptName;
  // The footer goes in first, so the rollover step sees the footer's html as well as the page's.
  const std::string withFooter = InsertPageFooter(html, request, engine.settings);
  return AddRolloverScript(withFooter, false);
}

std::string PageRelativePath(const ComposedPage& page) { return "../" + page.scriptFolder + page.scriptName; }

// Replaces the page buffer with the parsed text, so a second call would parse its own result. The
// working frame's head scripts must be in place before the call.
void ParseComposedPage(TWebTemplate& engine, const ComposedPage& page, bool withoutFrame) {
  TPageParser parser(engine.dataset, engine.lookup);
  engine.pageBuffer =
      parser.ParsePage(withoutFrame, engine.pageBuffer, engine.workingFrame.headScripts, page.language, page.category,
                       engine.pageFolder, engine.webFolders, engine.currentType, engine.currentId);
}

namespace {

// A special page's own file is the frame its script fills: a template, not a
// page. Crawlers are asked to pass it by, and the site search finds the
// script it names instead.
std::string MarkScriptFrame(const TWebTemplate& engine, const ComposedPage& page, const std::string& html) {
  // The address visitors reach the page at, as menus and the site index link it.
  const std::string script = GetPageLinkFileName(engine.dataset, &engine.lookup);
  // Marks are needed only where visitors reach the page at a ".php" file other than this one:
  // "shop.htm" linked as "shop.php" is marked, "shop.php" linked as itself is not.
  if (engine.pageFile == script || !script.ends_with(".php")) return html;
  const size_t head = FindAsciiNoCase(html, "</head>");
  if (head == std::string::npos) return html;
  const std::string end = engine.settings.IsXhtml() ? " />\r\n" : ">\r\n";
  std::string marked = html;
  // Both tags go right before "</head>". With script folder "en/" and script "shop.php" the second
  // one holds "en/shop.php", escaped for the attribute.
  marked.insert(head, "<meta name=\"robots\" content=\"noindex\"" + end + "<meta name=\"vlm-frame-of\" content=\"" +
                          HtmlAttributeText(page.scriptFolder + script) + "\"" + end);
  return marked;
}

}  // namespace

void SaveComposedPage(const TWebTemplate& engine, const ComposedPage& page) {
  // A failure is shown and the page noted, so the build keeps it marked and goes on.
  try {
    EnsureFileFolder(page.target);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    NoteFailedPageWrite(engine.currentId);
    return;
  }
  // The marks are added to a copy while saving, so the engine's buffer stays without them. A
  // failed write comes back as an outcome here, not as an exception like the folder's.
  if (SaveTextFileWhenChanged(page.target, MarkScriptFrame(engine, page, engine.pageBuffer), true) ==
      SaveOutcome::kFailed)
    NoteFailedPageWrite(engine.currentId);
}

}  // namespace vlm
