#include "generation/core/build/render_changed_pages.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/build/pages_rendered_ahead.h"
#include "generation/core/build/failed_page_writes.h"
#include "generation/core/build/stage_one_pages.h"
#include "generation/core/compose/page_composition.h"
#include "generation/core/engine/pending_render.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/passes/footer_parts.h"
#include "generation/core/pipeline/page_pipeline.h"
#include "generation/core/styles/runtime_styles.h"
#include "generation/core/sitemaps/site_index.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/build/build_progress.h"
#include "site/core/build/build_statistics.h"
#include "site/core/build/build_threads.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/column_numbers.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// A full build finds out afresh which features the pages use.
void ResetUsageFlags(TWebIni& settings) {
  settings.USECOUNTER = false;
  settings.USEEDITOR = false;
  settings.CSS_USELIST = false;
  settings.CSS_USEFTTYPE1 = false;
  settings.CSS_USEFTTYPE2 = false;
  settings.CATINMENU = false;
}

// web/footer_menu.html: the first footer's body with its links made absolute
// on the site address, for sites that show the footer elsewhere.
void WriteFooterMenu(const TWebIni& settings) {
  const std::string web = settings.ProjectFolder() + "web/";
  const std::string body = LoadFooterParts(GetField(settings.FOOTERS, 1), settings.ProjectFolder()).content;
  SaveTextFileIfChanged(web + "footer_menu.html", ReplaceAll(body, "href=\"../", "href=\"" + settings.COMPANYURL),
                        false);
}

// Which records stage one renders, asked record by record in walk order:
// changed ones, every one with REFRESHALL, those whose language's footer
// changed before them, and the intro page when the menus are refreshed.
class StageOneChoice {
 public:
  StageOneChoice(const TWebIni& settings, Dataset& pages) : settings_(settings), test_(pages) {}

  bool Renders(Dataset& pages) {
    const int id = pages.Fields(test_.id).AsInteger();
    const int type = pages.Fields(test_.type).AsInteger();
    const bool changed = OptionalTrueAt(pages, test_.changed) || test_.pending.Contains(id);
    if (type == page_type::kFooter && changed) changedFooters_ += std::to_string(id) + "|";
    if (changed || settings_.REFRESHALL || (type == page_type::kIntro && settings_.REFRESHMENUS)) return true;
    // The language's footer is looked up only once a footer changed: most
    // builds change none, and the walk asks for every record.
    if (changedFooters_.empty()) return false;
    const int language = LanguageIndex(FieldTextOrEmpty(pages, "W_LANGUAGE"));
    // Field by field, so footer 2 is not found in "22|".
    const std::string footerId = GetField(settings_.FOOTERS, language);
    return !footerId.empty() && FindField(changedFooters_, footerId) > 0;
  }

 private:
  // A language's place in the site's list, looked up once per name: the
  // look-up decodes the whole list, and a walk asks it for every record.
  int LanguageIndex(const std::string& name) {
    if (languagesSeen_ != settings_.SITELANGUAGES) {
      languagesSeen_ = settings_.SITELANGUAGES;
      languageIndexes_.clear();
    }
    auto [at, added] = languageIndexes_.try_emplace(name, 0);
    if (added) at->second = settings_.GetLanguageIndex(name);
    return at->second;
  }

  const TWebIni& settings_;
  const ComposeTest test_;  // the columns read of every record, and the pending pages
  std::string changedFooters_;
  std::string languagesSeen_;
  std::unordered_map<std::string, int> languageIndexes_;
};

// The records stage one renders, in walk order, those of ordinary pages
// marked to be rendered ahead when the build has threads for it.
std::vector<PagesRenderedAhead::Record> RecordsToRender(const TWebIni& settings, Dataset& pages) {
  std::vector<PagesRenderedAhead::Record> records;
  const bool threads = BuildThreadCount() > 1;
  StageOneChoice choice(settings, pages);
  int step = 0;
  for (pages.First(); !pages.Eof(); pages.Next(), ++step)
    if (choice.Renders(pages))
      records.push_back({.step = step,
                         .record = pages.GetBookmark(),
                         .ahead = threads && RendersAhead(PageTypeOf(pages), FieldTextOrEmpty(pages, "W_EXTERNLINK"))});
  return records;
}

// Stage one of one record, rendered ahead or now; a page whose output
// cannot be written is noted, so the build keeps it marked, and the walk
// goes on.
void RenderRecord(Dataset& pages, int id, int step, PagesRenderedAhead& ahead) {
  const std::string name = DecodePageText(FieldTextOrEmpty(pages, "W_MENUNAME"), GetPageCharset(pages));
  ShowBuildProgress("Processing Page [" + name + " (" + std::to_string(id) + ")]", false);
  try {
    if (ahead.Take(step)) return;
    ahead.BeforeOwnTurn();
    if (RenderPage({.batch = true, .write = true}).writeFailed) NoteFailedPageWrite(id);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    NoteFailedPageWrite(id);
  }
  ahead.AfterOwnTurn(step);
}

}  // namespace

void RenderChangedPages() {
  TProject* project = Project();
  if (!project || !project->settings) return;
  TWebIni& settings = *project->settings;
  BuildServices& services = buildServices();
  Dataset& pages = dm().tabWeb;
  FailedPageWrites().clear();
  ForgetStageOnePages();
  if (settings.REFRESHALL) ResetUsageFlags(settings);

  const std::string folder = project->folder;
  {
    BusyMarkScope busy(pages);
    CleanFolder(folder + "web/documents/", "temp-*.*");
    services.SetMainProgressMax(pages.RecordCount());
    services.SetMainProgress(1);
    ShowBuildStage("Generating HTML");
    services.ShowStatus(2, "Generating HTML");
    ShowBuildProgress("Generating Sitemap", true);
    WriteSiteIndexFiles(folder);

    const int startId = pages.Active() && !pages.IsEmpty() ? PageIdOf(pages) : 0;
    while (pages.ControlsDisabled()) pages.EnableControls();
    // Pages export from their stored documents, so the controls bound to the
    // table (the page editor with its undo steps) stay on the page the user
    // is on instead of following the walk.
    const ControlsDisabledScope quiet(pages);
    ShowBuildProgress("Processing Page", true);
    std::vector<PagesRenderedAhead::Record> records = RecordsToRender(settings, pages);
    std::vector<int> steps;
    for (const PagesRenderedAhead::Record& record : records) steps.push_back(record.step);
    PagesRenderedAhead ahead(settings, pages, dm().tabWeb_clone, std::move(records));
    auto rendered = steps.begin();
    int step = 0;
    const int typeColumn = pages.FieldByName("W_PAGETYPE").Index();
    for (pages.First(); !pages.Eof(); pages.Next(), ++step) {
      const int type = pages.Fields(typeColumn).AsInteger();
      CountPageProcessed();
      if (rendered != steps.end() && *rendered == step) {
        ++rendered;
        const Bookmark record = pages.GetBookmark();
        RenderRecord(pages, PageIdOf(pages), step, ahead);
        pages.GotoBookmark(record);  // the walk goes on from this record whatever the pipeline did
      }
      if (type == page_type::kFooter && settings.SAVEMENUS) WriteFooterMenu(settings);
      if (BuildCancelled()) {
        ahead.Finish();
        WriteRuntimeStyles(settings);
        return;
      }
      services.StepMainProgress(1);
    }
    if (startId > 0) LocatePage(pages, startId);
  }
  WriteRuntimeStyles(settings);
  ShowBuildProgress("Removing Temporary data", true);
  CleanFolder(folder + "temp/", "*.*");
  ShowBuildProgress("Pages Rendering Finished!", true);
}

}  // namespace vlm
