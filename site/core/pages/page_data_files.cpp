/*
 * Creates the empty data files that belong to a page type below the project's web/vlm_data/
 * folder. A table of name parts per type is combined with the page's base name, and each result
 * goes to the routine that writes a single file. Files that exist already are left alone, so the
 * call can be repeated for the same page.
 */
#include "site/core/pages/page_data_files.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {

using Parts = std::vector<std::string_view>;

// Types not listed give an empty list, and the caller's loop then creates nothing.
Parts DataParts(int pageType, bool rssCache) {
  using namespace page_type;
  Parts parts;
  switch (pageType) {
    case kNewsletter: parts = {"_unconfirmed_sub", "_confirmed_sub", "_unsubscribed", "_log", "_news_log"}; break;
    case kCalendar: parts = {"_cal_events", "_cal_recurring"}; break;
    case kBlog:
      parts = {"_db_blog_comments", "_db_blog_visits",     "_db_blog_entries",        "_db_entries_comments_map",
               "_blocked_ips",      "_db_blog_trackbacks", "_db_blog_trackbacks_map", "_db_pinged_blogs"};
      if (rssCache) parts.push_back("_rsschache");
      break;
    case kPhotoblog:
      parts = {"_db_blog_comments", "_db_blog_entries", "_db_entries_comments_map", "_blocked_ips", "_db_blog_visits"};
      break;
    case kPodcast:
      parts = {"_db_blog_comments", "_db_blog_visits", "_db_blog_entries", "_db_entries_comments_map", "_blocked_ips"};
      if (rssCache) parts.push_back("_rsschache");
      break;
    case kGuestbook: parts = {"_db_guestbook"}; break;
    default: break;
  }
  return parts;
}

}  // namespace

// A blog with the base name "news/blog" becomes "newsblog", and its first file is
// web/vlm_data/newsblog_db_blog_comments.vlm.php. The project folder must end with a separator, as
// "web/" is appended directly.
void CreatePageDataFiles(int pageType, const std::string& baseName, bool rssCache, const std::string& projectFolder) {
  std::string name = baseName;
  std::erase_if(name, [](char c) { return c == '/' || c == '\\'; });
  const std::string folder = projectFolder + "web/vlm_data/";
  for (std::string_view part : DataParts(pageType, rssCache)) CreateEmptyDataFile(folder + name + std::string(part));
}

void CreateEmptyDataFile(const std::string& pathWithoutEnding) {
  const std::string path = pathWithoutEnding + ".vlm.php";
  // This return keeps data that has already been collected from being overwritten with an empty
  // file.
  if (PathExists(path)) return;
  // The folder has to exist before the write. Taking the parent path drops the final separator, so
  // it is put back.
  EnsureFolder(std::filesystem::path(path).parent_path().string() + "/");
  WriteFileAtomic(path, "");
}

}  // namespace vlm
