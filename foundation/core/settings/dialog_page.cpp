/*
 * Builds the HTML of a dialog by filling placeholders in blocks taken from one shared file. Values
 * that depend on the open site come from two functions installed beforehand and kept in a static.
 * The order of the replacements matters, because a text once inserted is searched by the later
 * steps as well.
 */
#include "foundation/core/settings/dialog_page.h"

#include <filesystem>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

DialogPageLookups& Lookups() {
  static DialogPageLookups lookups;
  return lookups;
}

std::string SharedFolder() { return ProgramFolder() + "webtemplates/___shared/"; }

}  // namespace

// Replaces both functions at once; one left unset in the argument gives "" from then on.
void SetDialogPageLookups(DialogPageLookups lookups) { Lookups() = std::move(lookups); }

std::string DialogChromeBlock(std::string_view blockId) {
  return GetTextSection(LoadTextFile(SharedFolder() + "dialogs_chrome.ini"), blockId, false);
}

std::string DialogPageBackgroundCss() {
  const DialogPageLookups& lookups = Lookups();
  // Tested first, as calling an empty std::function throws.
  return lookups.editorBackgroundCss ? lookups.editorBackgroundCss() : "";
}

std::string DialogImagesUrl() {
  // A relative program folder is resolved against the working directory, as a file URL needs a
  // full path.
  const std::string folder = std::filesystem::absolute(SharedFolder() + "images/").lexically_normal().string();
  return "file://" + IncludeTrailingSlash(ToSlashPath(folder));
}

std::string BuildDialogPage(int charsetId, const std::string& pageBlockId, const std::string& caption,
                            const std::string& editBlockId, const std::string& editCaption, const std::string& script,
                            const std::string& inlineScript, const std::string& htmlBlockId) {
  const std::string chrome = LoadTextFile(SharedFolder() + "dialogs_chrome.ini");
  std::string page = GetTextSection(chrome, pageBlockId, false);
  // Filled first, so that placeholders inside the HTML block are still replaced below.
  if (!htmlBlockId.empty()) page = ReplaceFirst(page, "%HTML%", GetTextSection(chrome, htmlBlockId, false));
  std::string editSection;
  if (!editBlockId.empty())
    editSection = ReplaceFirst(GetTextSection(chrome, editBlockId, false), "%CAPTION%", editCaption);

  const DialogPageLookups& lookups = Lookups();
  page = ReplaceFirst(page, "%CHARSET%", lookups.charsetName ? lookups.charsetName(charsetId) : "");
  page = ReplaceAll(page, "%PAGEBG%", DialogPageBackgroundCss());
  page = ReplaceFirst(page, "%CAPTION%", caption);
  // Inserted after the page's own "%CAPTION%" was handled, with its caption already filled in, so
  // the two captions cannot be mixed up.
  page = ReplaceFirst(page, "%EDIT_SECTION%", editSection);
  page = ReplaceFirst(page, "%SCRIPT%", script);
  page = ReplaceFirst(page, "%INLINE_SCRIPT%", inlineScript);
  // Comes last so that picture paths inside the edit section and the scripts are filled in too.
  return ReplaceAll(page, "%IMA_PATH%", DialogImagesUrl());
}

}  // namespace vlm
