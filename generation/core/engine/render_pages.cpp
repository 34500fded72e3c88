/*
 * Drives composition: picks the languages, writes the site's stylesheets, then loads each
 * language's frame into the engine and composes the matching records into it. The engine carries
 * the current language, menu folder and frame from one step to the next, so a frame must be loaded
 * before its pages are composed. The pending list is emptied only after the last language is done.
 */
#include "generation/core/engine/render_pages.h"

#include <string>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "generation/core/build/stage_one_pages.h"
#include "generation/core/compose/language_frame.h"
#include "generation/core/compose/page_composition.h"
#include "generation/core/compose/page_workers.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/styles/project_css.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/changed_sub_pages.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

std::vector<std::string> LanguagesToCompose(TWebTemplate& engine, bool all) {
  TWebIni& settings = engine.settings;
  std::vector<std::string> languages;
  if (all) {
    // Languages are numbered from 1, so the count itself is a valid index.
    for (int i = 1; i <= settings.GetLanguageCount(); ++i) languages.push_back(settings.GetLanguageName(i));
  } else {
    const std::string own = FieldTextOrEmpty(engine.dataset, "W_LANGUAGE");
    // Going through the index turns the record's own text into the name the settings use for that
    // language.
    languages.push_back(settings.GetLanguageName(settings.GetLanguageIndex(own)));
  }
  return languages;
}

// The language's page frame: its built noframes.html, else the template's.
void LoadLanguageFrame(TWebTemplate& engine, const std::string& language) {
  // The split below appends to the head scripts, so without clearing the frame the previous
  // language's scripts would stay in it.
  ClearFrame(engine.languageFrame);
  engine.menuFolder = GetMenuTempFolder(language);
  const std::string built = engine.menuFolder + "noframes.html";
  const SplitPage frame =
      SplitPageFile(IsFile(built) ? built : engine.templateFolder + "noframes.html", engine.languageFrame.headScripts);
  engine.languageFrame.body = frame.body;
  engine.languageFrame.bodyTag = frame.bodyTag;
  // Runs last because it works on the frame with its body, body tag and scripts already filled in.
  PrepareLanguageFrame(engine, engine.menuFolder, language, engine.languageFrame);
}

}  // namespace

void RenderPages(TWebTemplate& engine, bool all) {
  engine.pageBuffer.clear();
  const std::vector<std::string> languages = LanguagesToCompose(engine, all);
  TProjectCss(engine.settings).WriteSiteCss(engine.templateFolder, false);

  Dataset& pages = engine.dataset;
  // The records a pass over all may compose, found once for every language:
  // after one edit that is one record, which needs no threads or cursors of
  // its own.
  std::vector<std::pair<Bookmark, std::string>> candidates;
  if (all) {
    const ComposeTest test(pages);
    // This walk moves the engine's own cursor to the end; bookmarks keep the way back to the
    // records found.
    for (pages.First(); !pages.Eof(); pages.Next())
      if (MayComposeRecord(pages, engine.settings, true, test))
        candidates.emplace_back(pages.GetBookmark(), FieldTextOrEmpty(pages, "W_LANGUAGE"));
  }
  for (const std::string& language : languages) {
    engine.currentLanguage = language;
    LoadLanguageFrame(engine, language);
    // The single-page path relies on the dataset still standing on the record to compose; nothing
    // above has moved it, since the walk is skipped.
    if (!all) {
      ComposePage(engine, false);
      continue;
    }
    std::vector<Bookmark> records;
    for (const auto& [record, recordLanguage] : candidates)
      if (IsSameLanguage(recordLanguage, language)) records.push_back(record);
    // A language without candidates still had its frame loaded and prepared above; only the
    // composing is left out.
    if (!records.empty()) ComposeRecords(engine, records);
  }
  ChangedSubPageIds().clear();
  if (all) ForgetStageOnePages();
}

}  // namespace vlm
