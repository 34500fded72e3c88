/*
 * Works out page file, script, link and folder names from plain values, without touching a table
 * or the disk. An own name normally passes through SanitizeFileName, which cleans its characters,
 * and then OneFileName, which falls back to the id name if the result is unusable;
 * strictExtensions skips the first step. PageOwnFileName and PageOwnScriptFileName name what is
 * generated, PageLinkFileName and EntryLinkFileName what links point to, so a change on one side
 * needs a look at the other.
 */
#include "site/core/pages/page_name_rules.h"

#include <algorithm>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {

// FindPageIdByFile writes this same text for the folder "web"; the two have to stay equal.
constexpr std::string_view kRootFolder = "--root--";
constexpr std::string_view kDefaultFolder = "documents/";
constexpr std::string_view kPermalink = "%permalinkurl%";

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Longest own page file name: a file system takes 255 bytes, and the build
// puts prefixes such as "i_" and "innova_" before the name for its copies.
constexpr size_t kLongestPageFileName = 240;

// One file name in the web folder, short enough to be written, or Fallback
// when page data would make it anything else.
std::string OneFileName(std::string name, const std::string& fallback) {
  // Dropping separators turns "../a.html" into "..a.html", which the leading-dot test below then
  // rejects.
  std::erase_if(name, [](char c) { return c == '/' || c == '\\'; });
  // Where char is signed, bytes from 128 up are negative; c >= 0 keeps them from counting as
  // control characters.
  const bool control = std::any_of(name.begin(), name.end(), [](char c) { return (c >= 0 && c < ' ') || c == 127; });
  if (name.empty() || name.front() == '.' || control) return fallback;
  return FitFileNameLength(name, kLongestPageFileName);
}

// Asked only for script-named types with an own file name; those outside this list keep a ".html"
// page even when protected.
bool IsPhpWhenProtected(int type) {
  using namespace page_type;
  switch (type) {
    case kOnlineEditable:
    case kCalendar:
    case kBlog:
    case kPhotoblog:
    case kPodcast:
    case kGuestbook:
    case kSurvey:
    case kShop:
    case kCatalog: return true;
    default: return false;
  }
}

// The page file of a record without a file name of its own: a protected
// page's is a script, so that it carries its guard.
std::string IdFileName(const PageNameRecord& page) {
  return std::to_string(page.id) + (page.isProtected ? ".php" : ".html");
}

std::string IdLinkName(const PageNameRecord& page) {
  if (page.type == page_type::kIntro) return "i.html";
  return std::to_string(page.id) + (page.isProtected ? ".php" : ".html");
}

// An extension a page file may keep: "." and up to 15 ASCII letters, digits
// and single dots ("htm", "tar.gz"); anything else is part of the name.
bool IsPlainPageFileExtension(std::string_view ext) {
  if (ext.size() < 2 || ext.size() > 16 || ext.front() != '.' || ext.find("..") != std::string_view::npos) return false;
  return std::all_of(ext.begin() + 1, ext.end(), [](char c) { return c == '.' || IsAsciiAlnum(c); });
}

// The own file name of a page made safe; an own extension wins over the one
// that the page's state asks for.
std::string SafeOwnName(const std::string& value, bool php) {
  const std::string ext = ExtractFileExt(value);
  // "My Page.htm" becomes "my_page.htm" even when php is set; "About Us" has no extension and
  // becomes "about_us.php" then.
  if (IsPlainPageFileExtension(ext)) return SanitizeFileName(RemoveFileExt(value), false, ext);
  return SanitizeFileName(value, false, php ? ".php" : ".html");
}

}  // namespace

std::string SanitizeFileName(std::string_view name, bool hexHigh, std::string_view extension) {
  std::string ext(IsPlainPageFileExtension(extension) ? extension : "");
  std::string_view base = name;
  if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
    // Everything from the first dot is judged as one extension, so "a.b c" gives an empty result,
    // not a partly cleaned name.
    if (!IsPlainPageFileExtension(name.substr(dot))) return {};
    ext = std::string(name.substr(dot));
    base = name.substr(0, dot);
  }
  std::string result;
  result.reserve(base.size() * 2 + ext.size());
  for (char raw : LowerAscii(base)) {
    // As a signed char, a high byte would be negative and never pass the test for codes above 128.
    const auto code = static_cast<unsigned char>(raw);
    if (raw == ' ') {
      result += '_';
    } else if (raw == '-' || raw == '_' || IsAsciiAlnum(raw)) {
      result += raw;
    } else if (hexHigh && code > 128) {
      AppendHexByte(result, code);
    }
  }
  return result + ext;
}

std::string PageBaseFileName(const PageNameRecord& page, std::string_view suffix, const PageNamingSettings& settings) {
  const std::string idName = std::to_string(page.id) + std::string(suffix);
  if (page.fileName.empty()) return idName;
  if (settings.strictExtensions) return OneFileName(page.fileName, idName);
  // The stored extension gives way to the script's: "News.html" becomes "news.php".
  return OneFileName(SanitizeFileName(RemoveFileExt(page.fileName), false, ".php"), idName);
}

std::string PageOwnFileName(const PageNameRecord& page, const PageNamingSettings& settings) {
  // Footer and intro are settled first, so an own file name has no effect on them.
  if (page.type == page_type::kFooter) return std::to_string(page.id) + ".html";
  if (page.type == page_type::kIntro) return "i.html";
  const std::string idName = IdFileName(page);
  if (page.fileName.empty()) return idName;
  if (IsScriptNamedType(page.type)) {
    const bool php = page.isProtected && IsPhpWhenProtected(page.type);
    // A script page's own name goes to its script in PageBaseFileName. The page keeps its id here,
    // so that the two do not take the same file name.
    return SanitizeFileName(std::to_string(page.id), false, php ? ".php" : ".html");
  }
  if (settings.strictExtensions) return OneFileName(page.fileName, idName);
  const bool php = page.isProtected || (page.type == page_type::kNormal && settings.IsEditable(page.id));
  return OneFileName(SafeOwnName(page.fileName, php), idName);
}

std::string PageOwnScriptFileName(const PageNameRecord& page, const PageNamingSettings& settings) {
  using namespace page_type;
  // Has to come before the script-page test: a photoblog also has a script suffix, and would
  // otherwise get a plain script name here.
  switch (page.type) {
    case kPhotoblog:
    case kPhotoblogGallery:
    case kBlogEntry:
    case kPhotoblogEntry: return std::string(kPermalink);
    default: break;
  }
  if (!IsScriptPageType(page.type)) return {};
  return PageBaseFileName(page, ScriptSuffix(page.type), settings);
}

std::string MainScriptFileName(int subRecordType, const PageNameRecord& mainRecord,
                               const PageNamingSettings& settings) {
  if (!UsesMainRecordScript(subRecordType)) return {};
  // The caller has to pass the main record: one of another type gives "". For a category of shop
  // 100 without an own name the result is "100_lister.php?category=all".
  if (mainRecord.type != page_type::kShop && mainRecord.type != page_type::kCatalog) return {};
  std::string name = PageBaseFileName(mainRecord, "_lister.php", settings);
  if (IsCategoryRecordType(subRecordType)) name += "?category=all";
  return name;
}

std::string PageLinkFileName(const PageNameRecord& page, const PageNamingSettings& settings) {
  if (IsScriptPageType(page.type)) return PageBaseFileName(page, ScriptSuffix(page.type), settings);
  const std::string idName = IdLinkName(page);
  if (page.fileName.empty()) return idName;
  if (settings.strictExtensions) return OneFileName(page.fileName, idName);
  const bool php = page.isProtected || settings.IsEditable(page.id);
  return OneFileName(SafeOwnName(page.fileName, php), idName);
}

std::string BlogScriptFileName(const PageNameRecord& blog, const PageNamingSettings& settings) {
  using namespace page_type;
  // Without this test other types would get a name too: type 0, with its empty suffix, the bare
  // id.
  if (blog.type != kBlog && blog.type != kPodcast && blog.type != kPhotoblog) return {};
  return PageBaseFileName(blog, ScriptSuffix(blog.type), settings);
}

std::string EntryLinkFileName(const PageNameRecord& entry, const PageNameRecord& blog,
                              const PageNamingSettings& settings) {
  const std::string script = BlogScriptFileName(blog, settings);
  return script.empty() ? script : script + "?" + entry.menuName;
}

std::string PageFolderOf(int pageType, std::string_view folderValue) {
  if (folderValue == kRootFolder) return {};
  // A value with "|" in it counts as unset.
  if (folderValue.empty() || folderValue.find('|') != std::string_view::npos)
    return pageType == page_type::kIntro ? std::string() : std::string(kDefaultFolder);
  if (!IsSingleEntryName(folderValue)) return std::string(kDefaultFolder);
  return std::string(folderValue) + "/";
}

std::string ScriptFolderOf(int pageType, std::string_view folderValue) {
  // Only an empty value selects these: a calendar set to "--root--" still goes to the root.
  if (folderValue.empty()) {
    switch (pageType) {
      case page_type::kCalendar: return "vlm_calendar/";
      case page_type::kPhotoblog: return "photoblog/";
      case page_type::kPodcast: return "podcast/";
      case page_type::kGuestbook: return "guestbook/";
      default: break;
    }
  }
  return PageFolderOf(pageType, folderValue);
}

// "..\docs\a.html" gives the file "a.html" and the folder "docs"; "/a.html" gives no folder, and
// "docs/" an empty file name.
PageLinkParts SplitPageLink(std::string_view link, bool keepExtension) {
  std::string path = Trim(link);
  std::replace(path.begin(), path.end(), '\\', '/');
  PageLinkParts parts;
  const size_t lastSlash = path.rfind('/');
  parts.fileName = lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
  if (lastSlash != std::string::npos) {
    const std::string folders = path.substr(0, lastSlash);
    const size_t slash = folders.rfind('/');
    parts.folderName = slash == std::string::npos ? folders : folders.substr(slash + 1);
  }
  if (!keepExtension) parts.fileName = RemoveFileExt(parts.fileName);
  return parts;
}

}  // namespace vlm
