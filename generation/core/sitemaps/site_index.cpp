#include "generation/core/sitemaps/site_index.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/codepage/codepage.h"
#include "generation/core/sitemaps/index_records.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

std::string Yes(bool value) { return BoolToText(value); }

// Fields joined by "|", each followed by it.
std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) line += field + "|";
  return line;
}

std::string FullCategoryLine(const IndexRecord& r) {
  return Fields({"#" + r.category, r.link, "#" + r.category, std::to_string(r.menuLevel), std::to_string(r.pageType),
                 Yes(r.hiddenInMenu), Yes(r.isProtected), std::to_string(r.icon)}) +
         "\r\n";
}

std::string FullPageLine(const IndexRecord& r) {
  return "      " +
         Fields({"#" + r.menuName, r.link, "#" + r.category, std::to_string(r.menuLevel), std::to_string(r.pageType),
                 Yes(r.hiddenInMenu), Yes(r.isProtected), std::to_string(r.loginPage), r.loginSection,
                 r.specialPageId, "<id>" + std::to_string(r.id), std::to_string(r.categoryFirstId),
                 std::to_string(r.menuEntryId), r.menuEntryName, "</id>", "1", r.language, r.charset, "",
                 Yes(r.hiddenInSitemap), Yes(r.hiddenInSearch), Yes(r.usesDatabase), r.interfaceLanguage,
                 Yes(r.editableOnline), std::to_string(r.mobile), r.checkoutProtection,
                 std::to_string(r.priorityIndex), Yes(r.userDependent), Yes(r.external)}) +
         "\r\n";
}

std::string ShortCategoryLine(const IndexRecord& r) {
  return Fields({r.category, r.link, r.category, std::to_string(r.menuLevel), std::to_string(r.pageType),
                 Yes(r.hiddenInMenu), Yes(r.hiddenInSitemap)}) +
         "\r\n";
}

std::string ShortPageLine(const IndexRecord& r) {
  return "      " +
         Fields({r.menuName, r.link, r.category, std::to_string(r.menuLevel), std::to_string(r.pageType),
                 Yes(r.hiddenInMenu), Yes(r.hiddenInSitemap), r.robots, r.loginSection,
                 "<id>" + std::to_string(r.id), std::to_string(r.categoryFirstId), std::to_string(r.menuEntryId)}) +
         r.menuEntryName + "</id>\r\n";
}

// The index file drops the "#" marks of the full lines; the "#" of character
// references ("&#124;") stays, or the names would lose their escaped "|".
std::string WithoutMarkers(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '#' || (i > 0 && text[i - 1] == '&')) out += text[i];
  return out;
}

// The index text, kept while the file stays as it was read: the navigation
// builders read it for every page of a build, on several threads at once. A
// new write or an outside change (time or size) loads it again; a reader
// keeps the text it was given even when another thread reloads it.
std::mutex& IndexLock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<const std::string> IndexFileText(const std::string& projectFolder) {
  struct Cached {
    std::string fileName;
    std::shared_ptr<const std::string> text = std::make_shared<const std::string>();
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
  };
  static Cached cached;
  const std::lock_guard hold(IndexLock());
  const std::string fileName = projectFolder + "sitemap.ini";
  if (!PathExists(fileName)) WriteSiteIndexFiles(projectFolder);
  std::error_code error;
  const auto time = std::filesystem::last_write_time(fileName, error);
  const auto size = error ? 0 : std::filesystem::file_size(fileName, error);
  if (error || cached.fileName != fileName || cached.time != time || cached.size != size)
    cached = {fileName, std::make_shared<const std::string>(LoadTextFile(fileName)), time, size};
  return cached.text;
}

// One entry of a PHP-serialised array: s:<bytes>:"<text>";
std::string PhpString(const std::string& text) {
  return "s:" + std::to_string(text.size()) + ":\"" + text + "\";";
}

}  // namespace

void WriteSiteIndexFiles(const std::string& projectFolder, Dataset& pages, TWebIni& settings) {
  // The index file is UTF-8; sitemap.php is read by the site's scripts in each page's own code page.
  std::string whole, wholePhp, sections, languageFull, languagePhp, languageShort;
  settings.HOMEPAGES.clear();
  IndexWalk walk;
  walk.onRecord = [&](const IndexRecord& record) {
    auto addFull = [&](const std::string& line) {
      languageFull += line;
      languagePhp += record.codePage == 0 ? line : codepage::FromUtf8(line, record.codePage);
    };
    if (record.startsCategory) {
      addFull(FullCategoryLine(record));
      languageShort += ShortCategoryLine(record);
    }
    addFull(FullPageLine(record));
    languageShort += ShortPageLine(record);
  };
  walk.onLanguageEnd = [&](const IndexLanguage& language) {
    sections += "[" + language.name + "]" + languageShort + "[END]\r\n";
    settings.HOMEPAGES += std::to_string(language.firstId) + "|";
    whole += languageFull;
    wholePhp += languagePhp;
    languageFull.clear();
    languagePhp.clear();
    languageShort.clear();
  };
  WalkIndexRecords(pages, settings, walk);
  SaveTextFileIfChanged(projectFolder + "sitemap.ini", WithoutMarkers("[WHOLE]" + whole + "[END]\r\n" + sections),
                        false);
  SaveTextFileIfChanged(projectFolder + "web/sitemap.php", "<?php echo \"hi\"; exit; /*\r\n" + wholePhp + "\r\n*/ ?>",
                        false);
}

void WriteSiteIndexFiles(const std::string& projectFolder) {
  TProject* project = Project();
  if (!project || !project->settings) return;
  WriteSiteIndexFiles(projectFolder, dm().tabWeb_clone, *project->settings);
}

std::string ReadSitemapSection(const std::string& projectFolder, const std::string& language, bool allMenus,
                               int pageId) {
  const std::shared_ptr<const std::string> index = IndexFileText(projectFolder);
  const std::string& text = *index;
  const std::string section =
      language.empty() ? ExtractBetween(text, "[WHOLE]", "[END]") : ExtractBetween(text, "[" + language + "]", "[END]");
  std::vector<std::string> lines = SplitTextLines(section);
  if (!allMenus) {
    std::string category;
    for (const std::string& line : lines)
      if (ParseInt(GetField(line, 12), 0) == pageId) {
        category = GetField(line, 3);
        break;
      }
    std::erase_if(lines, [&](const std::string& line) { return GetField(line, 3) != category; });
  }
  std::erase_if(lines, [](const std::string& line) {
    const std::string type = GetField(line, 5);
    return type == "148" || type == "150";
  });
  return JoinTextLines(lines);
}

void WriteSerializedMenuList(const std::string& projectFolder, Dataset& pages, const TWebIni& settings) {
  std::string entries;
  int count = 0;
  IndexWalk walk;
  walk.onRecord = [&](const IndexRecord& r) {
    std::string extra = ReplaceAll(ReplaceAll(r.menuHtml, "\r\n", ""), "'", "");
    extra = ReplaceAll(ReplaceAll(extra, "\r", ""), "\n", "");
    entries += "i:" + std::to_string(count++) + ";a:9:{" + PhpString("id") + PhpString(std::to_string(r.id)) +
               PhpString("name") + PhpString(r.menuName) + PhpString("category") + PhpString(r.category) +
               PhpString("url") + PhpString(r.link) + PhpString("target") + PhpString(r.frame) +
               PhpString("level") + PhpString(std::to_string(r.menuLevel)) + PhpString("pagetype") +
               PhpString(std::to_string(r.pageType)) + PhpString("hidden") + PhpString(r.hiddenInMenu ? "1" : "0") +
               PhpString("extrahtml") + PhpString(extra) + "}";
  };
  WalkIndexRecords(pages, settings, walk);
  SaveTextFileIfChanged(projectFolder + "web/menus_ser.txt", "a:" + std::to_string(count) + ":{" + entries + "}",
                        false);
}

}  // namespace vlm
