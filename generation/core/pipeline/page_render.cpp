// RenderPage: where the page of the current record goes, and the intro
// page's own head.
#include <filesystem>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/save_outcome.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/build/stage_one_pages.h"
#include "generation/core/headfix/head_blocks.h"
#include "generation/core/headfix/jquery_loading.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/pages/visible_subpages.h"
#include "generation/core/pipeline/page_pipeline.h"
#include "generation/core/pipeline/page_scripts.h"
#include "generation/core/pipeline/pending_routines.h"
#include "generation/core/support/page_files.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

using namespace page_type;

bool HasVisibleSubpagesOf(Dataset& pages, Dataset& lookup) {
  // The lookup cursor does the counting when it is open and holds the same W_ID. Locate moves it,
  // so a caller can't count on its position afterwards.
  const int id = pages.FieldByName("W_ID").AsInteger();
  if (lookup.Active() && lookup.Locate("W_ID", Value(id))) return HasVisibleSubpages(lookup);
  // The fallback works on the page cursor itself, with its controls disabled so that bound
  // controls don't follow the scan.
  pages.DisableControls();
  const bool result = HasVisibleSubpages(pages);
  pages.EnableControls();
  return result;
}

// The page's own fonts and CSS in a style element of the head.
std::string AddPageCss(Dataset& pages, std::string html) {
  // A table without this column gives the page back unchanged.
  auto field = pages.FindField("W_PAGECSS");
  if (!field) return html;
  const std::string text = field->AsString();
  // Both parts are joined with a line break even when they are empty, so the test below has to
  // trim first: two missing parts give "\r\n", which counts as no CSS.
  const std::string css =
      ExtractBetween(text, "<fonts>", "</fonts>") + "\r\n" + ExtractBetween(text, "<css>", "</css>");
  if (Trim(css).empty()) return html;
  // An existing style element takes the CSS at its start, so rules already in it come later and
  // win at equal specificity. Otherwise a new element follows the scripts marker.
  if (html.find("<style type=\"text/css\">") != std::string::npos)
    return ReplaceFirst(html, "<style type=\"text/css\">", "<style type=\"text/css\">\r\n" + css);
  return ReplaceFirst(html, "<!--endscripts-->",
                      "<!--endscripts-->\r\n<style type=\"text/css\">\r\n" + css + "</style>");
}

std::string IntroJqueryTags(const TWebIni& settings) {
  // Offline projects link local copies one folder up instead of asking the settings for the tags.
  if (settings.OFFLINE)
    return "<script type=\"text/javascript\" src=\"../jquery.js\"></script>\r\n<script type=\"text/javascript\" "
           "src=\"../jquery_utils.js\"></script>";
  std::string tags = settings.GetJQueryScriptTags(false);
  // Browsers block scripts loaded over http on an https page, so the source is moved to https when
  // the site's own address uses it. The scheme is matched in any letter case.
  if (FindAsciiNoCase(settings.COMPANYURL, "https://") != std::string::npos)
    ReplaceFirstIn(tags, "src=\"http://", "src=\"https://");
  return tags;
}

// The intro page lies in the site root: it gets the head the composition
// gives other pages.
std::string FinishIntroPage(TWebIni& settings, Dataset& pages, std::string html, const std::string& folder) {
  // The order counts: CSS, jQuery and feature scripts go in first, so that the consolidation below
  // works on a head that already holds them.
  html = AddPageCss(pages, html);
  html = InsertIntoPageHead(html, IntroJqueryTags(settings), {.atScriptsMarker = true, .rootPage = folder.empty()});
  html = AddPageScripts(settings, pages, html, folder, kIntro, false);
  // The calls run from the inside out: head blocks are consolidated, then jQuery loading is
  // settled, and default script types are dropped last.
  return WithoutDefaultScriptTypes(
      LoadJqueryWhereUsed(ConsolidateHeadBlocks(kIntro, folder, html, settings.CONTENTBUILDER)));
}

// A failed write is tried once more after 500 ms; a second failure is
// reported and answered, so the build keeps the page marked changed.
bool WritePage(const std::string& file, const std::string& html, int pageId) {
  // Any outcome other than kFailed counts as written.
  if (SaveTextFileWhenChanged(file, html, true) != SaveOutcome::kFailed) return true;
  SleepMs(500);
  if (SaveTextFileWhenChanged(file, html, true) != SaveOutcome::kFailed) return true;
  ShowMessage("Page " + std::to_string(pageId) + " could not be written to " + file + ".", kIconError);
  return false;
}

}  // namespace

RenderedPage RenderPage(const RenderPageOptions& options) {
  // This entry uses the shared cursors of the data module, so threads of a build have to call
  // RenderPageOver with their own.
  return RenderPageOver(dm().tabWeb, dm().tabWeb_clone, options);
}

// Works out type, file name and folder from the record, renders in memory, then picks one
// destination: web/, tempdoc/ with the text kept for stage two, or tempdoc/ alone. The busy state
// set at the start is undone both on the normal way out and in the catch block.
RenderedPage RenderPageOver(Dataset& pages, Dataset& lookup, const RenderPageOptions& options) {
  // This return comes before the busy marks are set, so there is nothing to undo.
  if (!WebIni()) return {};
  TWebIni& settings = *WebIni();
  // A batch render leaves the main window and the busy mark alone; each later cleanup repeats this
  // same condition.
  if (!options.batch) {
    mainWindowPort().SaveSpecialPageSettings();
    SetDataSetBusy(pages);
    mainWindowPort().SetBusyCursor(true);
  }
  RenderedPage result;
  try {
    const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
    const int id = pages.FieldByName("W_ID").AsInteger();
    const std::string file = GetPageFileName(pages, &lookup, false);
    const std::string folder = GetPageFolder(pages, false);
    const std::string web = settings.ProjectFolder() + "web/";
    const bool hasSubpages = HasVisibleSubpagesOf(pages, lookup);
    // A menu splitter has no page of its own: the result stays empty and control runs on to the
    // cleanup.
    if (type != kMenuSplitter) {
      std::string target;
      if (type == kIntro) {
        // Set from the record on each intro render, because the target name and the direct write
        // below both depend on it.
        settings.INDEX_DISABLED = IsPageHiddenInMenu(pages);
        // The intro is rendered under the name i.html, and without a header picture refresh
        // whatever the options say.
        result.html = RenderPageCore(pages, lookup, web + "i.html", hasSubpages, false);
        if (!settings.INDEX_DISABLED) DeleteFiles(web + "i.html");
        target = web + IntroPageFileName(settings.INDEX_DISABLED, settings.DEFAULINDEXNAME);
        result.html = FinishIntroPage(settings, pages, result.html, folder);
      } else {
        target = web + folder + file;
        result.html = RenderPageCore(pages, lookup, target, hasSubpages, options.refreshHeaderImage);
      }
      // A footer, or an intro that is not hidden, goes into web/ even in a batch. Other pages need
      // write set, no batch and some HTML: a normal page in a batch goes to tempdoc/ instead.
      const bool direct = (type == kIntro && !settings.INDEX_DISABLED) || type == kFooter ||
                          (options.write && !options.batch && !result.html.empty());
      if (direct) {
        result.writeFailed = !WritePage(target, result.html, id);
        CopyPageToPreview(pages, &lookup, settings.ProjectFolder());
      } else if (!result.html.empty() && options.batch) {
        // A build's stage two composes the page from this text without reading the file back.
        const std::string tempFile = settings.ProjectFolder() + "tempdoc/" + folder + file;
        // The same CRLF text is written and then kept, so memory and file agree. It is moved away
        // only after the write, which also fills in the file identity kept with it; result.html
        // keeps its own line ends.
        std::string text = WithCrLfLines(result.html);
        FileIdentity written;
        EnsureFileFolder(tempFile);
        WriteFileAtomic(tempFile, text, &written);
        KeepStageOnePage(tempFile, std::move(text), written);
      } else if (!result.html.empty()) {
        // Neither batch nor write: the page is only saved in tempdoc/, and nothing is kept for
        // stage two.
        SaveTextFile(settings.ProjectFolder() + "tempdoc/" + folder + file, result.html);
      }
    }
  } catch (...) {
    // The busy cursor and mark must not outlive a failed render; the exception then goes on to the
    // caller.
    if (!options.batch) {
      mainWindowPort().SetBusyCursor(false);
      ClearDataSetBusy(pages);
    }
    throw;
  }
  if (!options.batch) {
    WriteRuntimeStylesAfterPage();
    mainWindowPort().SetBusyCursor(false);
    ClearDataSetBusy(pages);
  }
  return result;
}

}  // namespace vlm
