/*
 * Leads from a page type to a single text: the type gives a set file name, the name gives the
 * program's copy on disk, the loaded text gives a named block, and the block gives the text of a
 * key. Nothing is kept here between calls, so a caller that needs several texts holds the loaded
 * text and the block itself. Installing follows the same way as far as the path, then copies the
 * file into the project.
 */
#include "specialpages/core/languages/lang_set_file.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/name_value.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

struct SetFileRow {
  int pageType;
  const char* fileName;
};

// Podcast pages share the blog set. A page type without a row has no set file, and its name comes
// back empty.
constexpr SetFileRow kSetFiles[] = {
    {page_type::kRequest, "request_lang_set.txt"},
    {page_type::kOnlineEditable, "oep_lang_set.txt"},
    {page_type::kNewsletter, "newsletter_lang_set.txt"},
    {page_type::kCalendar, "cal_lang_set.txt"},
    {page_type::kBlog, "blog_lang_set.txt"},
    {page_type::kPodcast, "blog_lang_set.txt"},
    {page_type::kPhotoblog, "photo_lang_set.txt"},
    {page_type::kGuestbook, "guest_lang_set.txt"},
    {page_type::kSurvey, "survey_lang_set.txt"},
    {page_type::kCatalog, "lister_lang_set.txt"},
};

}  // namespace

std::string LangSetFileName(int pageType) {
  for (const SetFileRow& row : kSetFiles)
    if (row.pageType == pageType) return row.fileName;
  return {};
}

std::string LangSetSourcePath(std::string_view fileName, bool utf8) {
  return ProgramFolder() + "presets/" + std::string(fileName) + (utf8 ? ".uni" : "");
}

std::string ReadLangSet(std::string_view fileName, bool utf8) {
  // Without this test an empty name would make a path to the presets folder itself.
  if (fileName.empty()) return {};
  return LoadTextFile(LangSetSourcePath(fileName, utf8));
}

std::string LangSetBlock(std::string_view setText, std::string_view name) {
  return GetTextSection(setText, name, true);
}

std::string LangSetText(std::string_view languageBlock, std::string_view key) {
  if (key.empty()) return {};
  return GetLineValue(languageBlock, key, "=");
}

void InstallLangSetFile(const TWebIni& settings, int pageType) {
  const std::string name = LangSetFileName(pageType);
  if (!name.empty())
    CopyFileIfSizeDiffers(LangSetSourcePath(name, settings.UNICODE2),
                          settings.ProjectFolder() + "web/vlm_data/" + name);
}

}  // namespace vlm
