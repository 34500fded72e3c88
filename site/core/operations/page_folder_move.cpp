#include "site/core/operations/page_folder_move.h"

#include <filesystem>
#include <optional>

#include "foundation/core/files/atomic_file.h"
#include "foundation/core/text/fieldlist.h"
#include "foundation/core/files/file_ops.h"
#include "foundation/core/files/folder_copy.h"
#include "foundation/core/files/folder_entries.h"
#include "foundation/core/files/folders.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/safe_path.h"
#include "foundation/core/files/text_file.h"
#include "foundation/core/text/text_replace.h"
#include "site/core/pages/page_by_file_name.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/build_services.h"
#include "site/core/optimizer/optimizer_ports.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// A regular file reached without a symbolic link on the last step.
bool IsPlainFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

// A folder that is missing or a real folder, never a link to elsewhere.
bool IsSafeFolder(const std::string& path) { return !PathExists(path) || IsRealFolder(path); }

// Every text that follows Marker, up to End, in the page's HTML.
std::vector<std::string> NamesAfter(const std::string& html, std::string_view marker, std::string_view nameStart,
                                    std::string_view end) {
  std::vector<std::string> names;
  for (size_t at = html.find(marker); at != std::string::npos; at = html.find(marker, at + 1)) {
    const size_t start = html.find(nameStart, at);
    if (start == std::string::npos) continue;
    const size_t from = start + nameStart.size();
    const size_t stop = html.find(end, from);
    names.push_back(html.substr(from, stop == std::string::npos ? std::string::npos : stop - from));
  }
  return names;
}

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::string& path) {
  try {
    return LoadBinaryFile(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

class FolderMove {
 public:
  FolderMove(const std::string& project, std::string from, std::string to)
      : web_(project + "web/"), temp_(project + "tempdoc/"), from_(std::move(from)), to_(std::move(to)) {}

  bool FoldersSafe() const {
    for (const std::string& base : {web_, temp_})
      for (const std::string& folder : {from_, to_})
        if (!folder.empty() && !IsSafeFolder(base + folder)) return false;
    return true;
  }

  void MoveDependentsOf(const std::string& html) {
    for (const std::string& name : NamesAfter(html, "\"subdir=flash", "subdir=", "/\"")) CopySubFolder(name);
    for (const std::string& name : NamesAfter(html, "value=\"skin=apdb", "skin=", "&")) MovePlayerSkin(name);
    for (const std::string& name : NamesAfter(html, "value=\"database=imdb", "database=", "\"")) MoveDatabase(name);
  }

  void MoveWebFile(const std::string& name) { MoveFile(web_, name); }

  void MoveDataFiles(const std::string& base, int pageId, int pageType) {
    const std::string id = std::to_string(pageId);
    std::vector<std::string> masks = {id + "_*.dat", id + "-*.*"};
    if (!(pageType == 133 || pageType == 137 || pageType == 138 || pageType == 143 || pageType == 144 ||
          pageType == 147))
      masks.push_back(id + "_*.*");
    masks.push_back("H_*_" + id + ".*");
    for (const std::string& mask : masks) MoveFiles(base + from_, base + to_, mask);
  }

  void MoveTempCopy(const std::string& name, int pageId, int pageType) {
    EnsureFolder(temp_ + to_);
    MoveFile(temp_, name);
    MoveDataFiles(temp_, pageId, pageType);
  }

  const std::string& Web() const { return web_; }
  const std::vector<std::string>& Skipped() const { return skipped_; }

 private:
  bool Accept(const std::string& name) {
    if (IsSingleEntryName(name)) return true;
    skipped_.push_back(name);
    return false;
  }

  void MoveFile(const std::string& base, const std::string& name) {
    if (Accept(name) && IsPlainFile(base + from_ + name)) MoveFileTo(base + from_ + name, base + to_ + name);
  }

  void CopySubFolder(const std::string& name) {
    if (!Accept(name)) return;
    EnsureFolder(web_ + to_ + name + "/");
    if (IsRealFolder(web_ + from_ + name)) CopyFolder(web_ + from_ + name + "/", web_ + to_ + name + "/", false, "*.*");
  }

  void MovePlayerSkin(const std::string& name) {
    if (Accept(name) && IsPlainFile(web_ + from_ + name)) {
      const std::string files = playlistReader().CollectPlaylistFiles(web_ + from_ + name);
      for (int i = 1; i <= CountSeparators(files); ++i) MoveFile(web_, GetField(files, i));
      MoveFile(web_, name);
    }
    if (IsPlainFile(web_ + from_ + "player.swf")) CopyFileTo(web_ + from_ + "player.swf", web_ + to_ + "player.swf");
  }

  // The database's picture paths are relative to the page's folder.
  void MoveDatabase(const std::string& name) {
    if (!Accept(name) || !IsPlainFile(web_ + from_ + name)) return;
    const std::optional<std::string> bytes = ReadBytes(web_ + from_ + name);
    if (!bytes) return;
    std::string text = *bytes;
    if (!from_.empty() && to_.empty())
      text = ReplaceAll(text, "path=\"../images/", "path=\"images/");
    else if (from_.empty() && !to_.empty())
      text = ReplaceAll(text, "path=\"images/", "path=\"../images/");
    EnsureFolder(web_ + to_);
    if (TryWriteFileAtomic(web_ + to_ + name, text) == AtomicWriteResult::kWritten) DeleteFiles(web_ + from_ + name);
  }

  std::string web_, temp_, from_, to_;
  std::vector<std::string> skipped_;
};

std::string TargetPath(std::string_view target) {
  return target == kRootFolderText ? std::string() : std::string(target) + "/";
}

void ReportSkipped(const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  ShowMessage("These files were not moved, their names are not plain file names: " + list, kIconWarning);
}

}  // namespace

bool IsPageFolderTarget(std::string_view target) { return target == kRootFolderText || IsSingleEntryName(target); }

bool MovePageFileToFolder(Dataset& page, Dataset* lookup, std::string_view fileName, std::string_view target) {
  const TWebIni* settings = WebIni();
  if (!settings || !IsPageFolderTarget(target)) {
    ShowMessage("\"" + std::string(target) + "\" is no folder a page can move to.", kIconWarning);
    return false;
  }
  const int pageId = page.FieldByName("W_ID").AsInteger();
  const int pageType = page.FieldByName("W_PAGETYPE").AsInteger();
  const std::string from = GetPageFolder(page, false);
  const std::string to = TargetPath(target);
  const std::string scriptPath = GetPageScriptFolder(page, false) + GetPageFileName(page, lookup, true);
  FolderMove move(settings->ProjectFolder(), from, to);
  if (!move.FoldersSafe()) {
    ShowMessage("The page was not moved: its folder or the target folder is a link.", kIconWarning);
    return false;
  }

  if (page.State() == DatasetState::Browse) page.Edit();
  page.FieldByName("W_MENUIMAGE").SetString(target);
  page.Post();

  const std::string name(fileName);
  if (from != to) {
    EnsureFolder(move.Web() + to);
    if (IsSingleEntryName(name) && IsPlainFile(move.Web() + from + name))
      move.MoveDependentsOf(ReadBytes(move.Web() + from + name).value_or(""));
    move.MoveWebFile(name);
    move.MoveDataFiles(move.Web(), pageId, pageType);
    move.MoveTempCopy(name, pageId, pageType);
    // The blog kinds' scripts are written again into the new folder.
    if ((pageType == page_type::kBlog || pageType == page_type::kPhotoblog || pageType == page_type::kPodcast) &&
        IsPlainFile(move.Web() + scriptPath))
      DeleteFiles(move.Web() + scriptPath);
  }
  ReportSkipped(move.Skipped());
  buildServices().RenderCurrentPage();
  buildServices().ShowCurrentBrowsePage();
  return true;
}

bool MovePageToFolder(Dataset& page, Dataset* lookup, std::string target, const std::vector<int>& childIds) {
  if (AppState() != kProjectBound) return false;
  if (TWebIni* settings = WebIni()) settings->RequestMenuRefresh();
  if (target.empty()) target = "documents";
  const int pageId = page.FieldByName("W_ID").AsInteger();
  const std::string fileName = GetPageFileName(page, lookup, false);
  if (lookup) {
    const int other = FindPageIdByFileName(*lookup, fileName, target);
    if (other > 0 && other != pageId) {
      ShowMessage("File name \"" + fileName + "\" is already exists in directory \"" + target + "\" !");
      return false;
    }
  }
  if (!MovePageFileToFolder(page, lookup, fileName, target)) return false;
  if (childIds.empty()) return true;
  SetDataSetBusy(page);
  for (int childId : childIds) {
    if (!page.Locate("W_ID", Value(childId))) continue;
    MovePageFileToFolder(page, lookup, GetPageFileName(page, lookup, false), target);
  }
  page.Locate("W_ID", Value(pageId));
  ClearDataSetBusy(page);
  return true;
}

}  // namespace vlm
