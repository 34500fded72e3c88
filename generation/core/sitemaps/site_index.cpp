#include "generation/core/sitemaps/site_index.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/codepage/codepage.h"
#include "generation/core/sitemaps/index_records.h"
#include "generation/core/sitemaps/site_index_inputs.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Appends a line's fields to a text, each followed by "|"; a site index has
// a dozen thousand lines, made at every build, so nothing is copied twice.
class FieldLine {
 public:
  explicit FieldLine(std::string& out) : out_(out) {}
  FieldLine& Text(std::string_view field) {
    out_ += field;
    out_ += '|';
    return *this;
  }
  // The field with the "#" mark of the full lines.
  FieldLine& Marked(std::string_view field) {
    out_ += '#';
    return Text(field);
  }
  FieldLine& Number(int value) {
    char digits[16];
    out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    out_ += '|';
    return *this;
  }
  FieldLine& Flag(bool value) { return Text(value ? "TRUE" : "FALSE"); }
  // The record's id between "<id>" and its first field.
  FieldLine& IdStart(int id) {
    out_ += "<id>";
    return Number(id);
  }

 private:
  std::string& out_;
};

constexpr std::string_view kIndent = "      ";

void AddFullCategoryLine(std::string& out, const IndexRecord& r) {
  FieldLine(out)
      .Marked(r.category)
      .Text(r.link)
      .Marked(r.category)
      .Number(r.menuLevel)
      .Number(r.pageType)
      .Flag(r.hiddenInMenu)
      .Flag(r.isProtected)
      .Number(r.icon);
  out += "\r\n";
}

void AddFullPageLine(std::string& out, const IndexRecord& r) {
  out += kIndent;
  FieldLine(out)
      .Marked(r.menuName)
      .Text(r.link)
      .Marked(r.category)
      .Number(r.menuLevel)
      .Number(r.pageType)
      .Flag(r.hiddenInMenu)
      .Flag(r.isProtected)
      .Number(r.loginPage)
      .Text(r.loginSection)
      .Text(r.specialPageId)
      .IdStart(r.id)
      .Number(r.categoryFirstId)
      .Number(r.menuEntryId)
      .Text(r.menuEntryName)
      .Text("</id>")
      .Text("1")
      .Text(r.language)
      .Text(r.charset)
      .Text("")
      .Flag(r.hiddenInSitemap)
      .Flag(r.hiddenInSearch)
      .Flag(r.usesDatabase)
      .Text(r.interfaceLanguage)
      .Flag(r.editableOnline)
      .Number(r.mobile)
      .Text(r.checkoutProtection)
      .Number(r.priorityIndex)
      .Flag(r.userDependent)
      .Flag(r.external);
  out += "\r\n";
}

void AddShortCategoryLine(std::string& out, const IndexRecord& r) {
  FieldLine(out)
      .Text(r.category)
      .Text(r.link)
      .Text(r.category)
      .Number(r.menuLevel)
      .Number(r.pageType)
      .Flag(r.hiddenInMenu)
      .Flag(r.hiddenInSitemap);
  out += "\r\n";
}

void AddShortPageLine(std::string& out, const IndexRecord& r) {
  out += kIndent;
  FieldLine(out)
      .Text(r.menuName)
      .Text(r.link)
      .Text(r.category)
      .Number(r.menuLevel)
      .Number(r.pageType)
      .Flag(r.hiddenInMenu)
      .Flag(r.hiddenInSitemap)
      .Text(r.robots)
      .Text(r.loginSection)
      .IdStart(r.id)
      .Number(r.categoryFirstId)
      .Number(r.menuEntryId);
  out += r.menuEntryName;
  out += "</id>\r\n";
}

// The index file drops the "#" marks of the full lines; the "#" of character
// references ("&#124;") stays, or the names would lose their escaped "|".
// In place: the text runs to megabytes.
void DropMarkers(std::string& text) {
  char* const data = text.data();
  std::size_t kept = 0, from = 0;
  for (std::size_t mark = text.find('#'); mark != std::string::npos; mark = text.find('#', mark + 1)) {
    // Only [0, kept) was written, and kept < from: the byte before a mark is as it was.
    if (mark > 0 && data[mark - 1] == '&') continue;
    std::memmove(data + kept, data + from, mark - from);
    kept += mark - from;
    from = mark + 1;
  }
  std::memmove(data + kept, data + from, text.size() - from);
  text.resize(kept + text.size() - from);
}

// Room for a text about the size of the file it was last written to, so a
// text of megabytes is not moved again each time it outgrows its room.
void ReserveLike(std::string& text, const std::string& fileName) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  if (!error) text.reserve(size + size / 8 + 4096);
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
std::string PhpString(const std::string& text) { return "s:" + std::to_string(text.size()) + ":\"" + text + "\";"; }

// What the index files were last written from; builds and tree edits write
// them from the main thread, a page's navigation may ask from a worker.
std::mutex& InputsLock() {
  static std::mutex lock;
  return lock;
}

std::optional<SiteIndexInputs>& LastInputs() {
  static std::optional<SiteIndexInputs> inputs;
  return inputs;
}

// Where the walk leaves the look-up cursor: filter off, past the last record.
void LeaveAsWalked(Dataset& pages) {
  pages.SetFiltered(false);
  pages.Last();
  pages.Next();
}

bool ReadsPageSettings(int pageType) {
  return pageType == page_type::kLogin || pageType == page_type::kShop || pageType == page_type::kOnlineEditable;
}

}  // namespace

void WriteSiteIndexFiles(const std::string& projectFolder, Dataset& pages, TWebIni& settings) {
  const std::lock_guard hold(InputsLock());
  std::optional<SiteIndexInputs>& last = LastInputs();
  // A table opened since (in this run or a new one) is checked against the
  // inputs saved with the files, by its values.
  if (!last || !last->SameTable(pages)) last = SiteIndexInputs::Saved(projectFolder, pages, settings);
  if (last && last->Unchanged(projectFolder, pages, settings)) {
    settings.HOMEPAGES = last->homePages();
    LeaveAsWalked(pages);
    return;
  }
  last.reset();
  std::vector<int> pageSettingIds;
  // The index file is UTF-8; sitemap.php is read by the site's scripts in each page's own code page.
  const std::string indexFile = projectFolder + "sitemap.ini", phpFile = projectFolder + "web/sitemap.php";
  std::string whole, wholePhp, sections, languageShort;
  ReserveLike(whole, indexFile);
  ReserveLike(wholePhp, phpFile);
  ReserveLike(sections, indexFile);
  whole = "[WHOLE]";
  wholePhp = "<?php echo \"hi\"; exit; /*\r\n";
  settings.HOMEPAGES.clear();
  IndexWalk walk;
  walk.onRecord = [&](const IndexRecord& record) {
    if (ReadsPageSettings(record.pageType)) pageSettingIds.push_back(record.id);
    // Made once, in the index's text, and copied from there into sitemap.php's.
    auto addFull = [&](void (*add)(std::string&, const IndexRecord&)) {
      const std::size_t start = whole.size();
      add(whole, record);
      const std::string_view line(whole.data() + start, whole.size() - start);
      if (record.codePage == 0)
        wholePhp += line;
      else
        wholePhp += codepage::FromUtf8(line, record.codePage);
    };
    if (record.startsCategory) {
      addFull(AddFullCategoryLine);
      AddShortCategoryLine(languageShort, record);
    }
    addFull(AddFullPageLine);
    AddShortPageLine(languageShort, record);
  };
  walk.onLanguageEnd = [&](const IndexLanguage& language) {
    sections += '[';
    sections += language.name;
    sections += ']';
    sections += languageShort;
    sections += "[END]\r\n";
    settings.HOMEPAGES += std::to_string(language.firstId) + "|";
    languageShort.clear();
  };
  WalkIndexRecords(pages, settings, walk);
  whole += "[END]\r\n";
  whole += sections;
  DropMarkers(whole);
  SaveTextFileIfChanged(indexFile, whole, false);
  wholePhp += "\r\n*/ ?>\r\n";  // ending with a line break, as saved, so it is compared without a copy
  SaveTextFileIfChanged(phpFile, wholePhp, false);
  last = SiteIndexInputs::Take(projectFolder, pages, settings, pageSettingIds);
  last->Save();
}

std::string SiteIndexTableDigest(const Dataset& pages) {
  const std::lock_guard hold(InputsLock());
  const std::optional<SiteIndexInputs>& last = LastInputs();
  return last && last->TableUnchanged(pages) ? last->digest() : std::string();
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
    return type == std::to_string(page_type::kBlogEntry) || type == std::to_string(page_type::kPhotoblogEntry);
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
               PhpString("url") + PhpString(r.link) + PhpString("target") + PhpString(r.frame) + PhpString("level") +
               PhpString(std::to_string(r.menuLevel)) + PhpString("pagetype") + PhpString(std::to_string(r.pageType)) +
               PhpString("hidden") + PhpString(r.hiddenInMenu ? "1" : "0") + PhpString("extrahtml") + PhpString(extra) +
               "}";
  };
  WalkIndexRecords(pages, settings, walk);
  SaveTextFileIfChanged(projectFolder + "web/menus_ser.txt", "a:" + std::to_string(count) + ":{" + entries + "}",
                        false);
}

}  // namespace vlm
