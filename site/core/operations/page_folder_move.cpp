/*
 * Moves pages, with the files that belong to them, into another folder directly below the web
 * folder or into its root. The work has two phases: every page of the batch is first planned and
 * checked without touching table or disk, and a single refusal stops the whole batch. Then, page
 * by page, the new folder is stored in the table and the planned file steps are carried out. File
 * names found in page HTML and playlists are used when they are plain names; the others are
 * collected and reported at the end.
 */
#include "site/core/operations/page_folder_move.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/wildcard.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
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
  // With the error code overload a missing or unreadable path gives false here instead of an
  // exception.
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
    // The marker already contains the start of the name, so the search for the name begins at the
    // marker itself. For the subdir marker, "subdir=flash12/" gives flash12. Without the end text
    // the name runs to the end of the page.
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

// One file operation of a page's move, planned before anything changes.
struct MoveStep {
  // A move takes the file out of the old folder. The copies leave theirs behind for other pages
  // there, and the database move also rewrites picture paths.
  enum Kind { kMove, kCopy, kCopyFolder, kMoveDatabase } kind;
  std::string from, to;
};

// Plans and carries out the file steps of one page. The folders are relative to web and tempdoc
// alike, and are either empty for the root or end in a slash, since names are appended directly.
class FolderMove {
 public:
  FolderMove(const std::string& project, std::string from, std::string to)
      : web_(project + "web/"), temp_(project + "tempdoc/"), from_(std::move(from)), to_(std::move(to)) {}

  // Both folders are checked under web and under tempdoc, as the same relative move happens in
  // each; a link would carry the file operations elsewhere. The root itself is not checked.
  bool FoldersSafe() const {
    for (const std::string& base : {web_, temp_})
      for (const std::string& folder : {from_, to_})
        if (!folder.empty() && !IsSafeFolder(base + folder)) return false;
    return true;
  }

  bool Moves() const { return from_ != to_; }

  // Everything that goes with the page: the media its HTML names, its file,
  // its data files and its working copy in tempdoc.
  std::vector<MoveStep> Plan(const std::string& name, int pageId, int pageType) {
    steps_.clear();
    // Target and present folder are the same: an empty plan, or the page's files would count as
    // already taken by themselves.
    if (!Moves()) return steps_;
    // The media names are read from the generated page, so this has to happen while the page still
    // lies in its old folder.
    if (IsSingleEntryName(name) && IsPlainFile(web_ + from_ + name)) {
      const std::string html = ReadBytes(web_ + from_ + name).value_or("");
      for (const std::string& n : NamesAfter(html, "\"subdir=flash", "subdir=", "/\"")) PlanSubFolder(n);
      for (const std::string& n : NamesAfter(html, "value=\"skin=apdb", "skin=", "&")) PlanPlayerSkin(n);
      // Databases are planned ahead of the data files. One that also matches a data file mask then
      // keeps this step, which corrects its paths, because Add ignores a source it already has.
      for (const std::string& n : NamesAfter(html, "value=\"database=imdb", "database=", "\""))
        if (Accept(n) && IsPlainFile(web_ + from_ + n)) Add(MoveStep::kMoveDatabase, web_, n);
    }
    PlanFile(web_, name);
    PlanDataFiles(web_, pageId, pageType);
    PlanFile(temp_, name);
    PlanDataFiles(temp_, pageId, pageType);
    return steps_;
  }

  // The name of the first file a move would put where a file already is
  // (in any case); "" when none. Copies of shared media do not count.
  static std::string FirstTakenTarget(const std::vector<MoveStep>& steps) {
    for (const MoveStep& step : steps)
      if ((step.kind == MoveStep::kMove || step.kind == MoveStep::kMoveDatabase) && !FindPathNoCase(step.to).empty())
        return FileNameOf(step.to);
    return {};
  }

  void Apply(const std::vector<MoveStep>& steps) {
    EnsureFolder(web_ + to_);
    EnsureFolder(temp_ + to_);
    for (const MoveStep& step : steps) {
      switch (step.kind) {
        case MoveStep::kMove:
          // Sources are tested again because pages of one batch may share a file: the step of an
          // earlier page can have moved it already, and the later step then does nothing.
          if (IsPlainFile(step.from)) MoveFileTo(step.from, step.to);
          break;
        case MoveStep::kCopy:
          if (IsPlainFile(step.from)) CopyFileTo(step.from, step.to);
          break;
        case MoveStep::kCopyFolder:
          EnsureFolder(step.to);
          // The slash is taken off because a path ending in one can be resolved through a link to
          // the folder behind it.
          if (IsRealFolder(ExcludeTrailingSlash(step.from))) CopyFolder(step.from, step.to, false, "*.*");
          break;
        case MoveStep::kMoveDatabase: MoveDatabase(step.from, step.to); break;
      }
    }
  }

  const std::string& Web() const { return web_; }
  const std::vector<std::string>& Skipped() const { return skipped_; }

 private:
  // Refusing a name also records it for the message after the move, so a test here has that side
  // effect.
  bool Accept(const std::string& name) {
    if (IsSingleEntryName(name)) return true;
    skipped_.push_back(name);
    return false;
  }

  void Add(MoveStep::Kind kind, const std::string& base, const std::string& name) {
    const std::string from = base + from_ + name;
    for (const MoveStep& step : steps_)
      if (step.from == from) return;
    steps_.push_back({kind, from, base + to_ + name});
  }

  void PlanFile(const std::string& base, const std::string& name) {
    if (Accept(name) && IsPlainFile(base + from_ + name)) Add(MoveStep::kMove, base, name);
  }

  // For page 12 the masks are 12_*.dat, 12-*.* and H_*_12.*, and for types outside the list below
  // also 12_*.*. A file such as 12_a.dat matches two of them but is planned once, as Add compares
  // sources.
  void PlanDataFiles(const std::string& base, int pageId, int pageType) {
    const std::string id = std::to_string(pageId);
    std::vector<std::string> masks = {id + "_*.dat", id + "-*.*"};
    if (!(pageType == page_type::kNewsletter || pageType == page_type::kBlog || pageType == page_type::kPhotoblog ||
          pageType == page_type::kPodcast || pageType == page_type::kGuestbook || pageType == page_type::kSurvey))
      masks.push_back(id + "_*.*");
    masks.push_back("H_*_" + id + ".*");
    for (const FolderEntry& entry : ListFolderEntries(base + from_))
      for (const std::string& mask : masks)
        if (entry.isFile && !entry.isLink && MatchesMask(entry.name, mask)) Add(MoveStep::kMove, base, entry.name);
  }

  void PlanSubFolder(const std::string& name) {
    if (Accept(name)) steps_.push_back({MoveStep::kCopyFolder, web_ + from_ + name + "/", web_ + to_ + name + "/"});
  }

  // A skin is itself a playlist, so the files it lists are planned with it. It is read now, before
  // any step can move it.
  void PlanPlayerSkin(const std::string& name) {
    if (Accept(name) && IsPlainFile(web_ + from_ + name)) {
      const std::string files = playlistReader().CollectPlaylistFiles(web_ + from_ + name);
      // One field is taken for each separator, so the list is expected to close every name with
      // one; text after the last separator is not used.
      for (int i = 1; i <= CountSeparators(files); ++i) PlanFile(web_, GetField(files, i));
      Add(MoveStep::kMove, web_, name);
    }
    if (IsPlainFile(web_ + from_ + "player.swf"))
      steps_.push_back({MoveStep::kCopy, web_ + from_ + "player.swf", web_ + to_ + "player.swf"});
  }

  // The database's picture paths are relative to the page's folder.
  void MoveDatabase(const std::string& from, const std::string& to) {
    if (!IsPlainFile(from)) return;
    const std::optional<std::string> bytes = ReadBytes(from);
    if (!bytes) return;
    std::string text = *bytes;
    // The paths change when the page enters or leaves the root: "../images/a.jpg" becomes
    // "images/a.jpg" on the way into it, and the reverse on the way out. Between two subfolders
    // the depth is the same and the text stays.
    if (!from_.empty() && to_.empty())
      text = ReplaceAll(text, "path=\"../images/", "path=\"images/");
    else if (from_.empty() && !to_.empty())
      text = ReplaceAll(text, "path=\"images/", "path=\"../images/");
    // The old database is deleted after the new one is completely written; when writing fails it
    // stays where it was.
    if (TryWriteFileAtomic(to, text) == AtomicWriteResult::kWritten) DeleteFiles(from);
  }

  std::string web_, temp_, from_, to_;
  std::vector<MoveStep> steps_;
  std::vector<std::string> skipped_;
};

// A page's move, planned while the page is current and applied after every
// page of the move was checked.
struct PageMove {
  int pageId = 0;
  int pageType = 0;
  // Relative to the web folder, and worked out before the table holds the new folder.
  std::string scriptPath;  // the blog kinds' script, removed from the old folder
  std::unique_ptr<FolderMove> folder;
  std::vector<MoveStep> steps;
};

// The root text gives an empty path, while "news" gives "news/", the form FolderMove appends names
// to.
std::string TargetPath(std::string_view target) {
  return target == kRootFolderText ? std::string() : std::string(target) + "/";
}

void ReportSkipped(const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  ShowMessage("These files were not moved, their names are not plain file names: " + list, kIconWarning);
}

void ReportTaken(const std::string& name, std::string_view target) {
  ShowMessage("File name \"" + name + "\" is already exists in directory \"" + std::string(target) + "\" !");
}

// The moves of the pages in Ids, each planned while it is current; nothing
// (and a message) when a folder is a link, or when one of them would take a
// name another page has in Target or put a file where one already is.
std::optional<std::vector<PageMove>> PlanMoves(Dataset& page, Dataset* lookup, const std::vector<int>& ids,
                                               std::string_view target) {
  // The caller has already made sure that settings are loaded.
  const std::string project = WebIni()->ProjectFolder();
  std::vector<PageMove> moves;
  for (int id : ids) {
    // An id without a record is passed over and does not stop the batch.
    if (!page.Locate("W_ID", Value(id))) continue;
    PageMove& move = moves.emplace_back();
    move.pageId = id;
    move.pageType = page.FieldByName("W_PAGETYPE").AsInteger();
    const std::string name = GetPageFileName(page, lookup, false);
    // All ids of the batch are handed over as pages to leave out, so pages moving together do not
    // block one another through their present names.
    if (lookup && FindPageWritingFile(*lookup, PageFolderOf(move.pageType, target), name, ids) > 0) {
      ReportTaken(name, target);
      return std::nullopt;
    }
    move.scriptPath = GetPageScriptFolder(page, false) + GetPageFileName(page, lookup, true);
    move.folder = std::make_unique<FolderMove>(project, GetPageFolder(page, false), TargetPath(target));
    // This comes before planning, which already lists and reads the folders.
    if (!move.folder->FoldersSafe()) {
      ShowMessage("The page was not moved: its folder or the target folder is a link.", kIconWarning);
      return std::nullopt;
    }
    move.steps = move.folder->Plan(name, id, move.pageType);
    if (const std::string taken = FolderMove::FirstTakenTarget(move.steps); !taken.empty()) {
      ReportTaken(taken, target);
      return std::nullopt;
    }
  }
  return moves;
}

}  // namespace

// Nested paths are refused, so a target is the root or one folder directly below it.
bool IsPageFolderTarget(std::string_view target) { return target == kRootFolderText || IsSingleEntryName(target); }

bool MovePagesToFolder(Dataset& page, Dataset* lookup, const std::vector<int>& ids, std::string_view target) {
  if (!WebIni() || !IsPageFolderTarget(target)) {
    ShowMessage("\"" + std::string(target) + "\" is no folder a page can move to.", kIconWarning);
    return false;
  }
  // Planning and moving both shift the table's position; the id is kept to return to the user's
  // page on either way out.
  const int current = page.FieldByName("W_ID").AsInteger();
  const std::optional<std::vector<PageMove>> moves = PlanMoves(page, lookup, ids, target);
  if (!moves) {
    page.Locate("W_ID", Value(current));
    return false;
  }
  std::vector<std::string> skipped;
  for (const PageMove& move : *moves) {
    skipped.insert(skipped.end(), move.folder->Skipped().begin(), move.folder->Skipped().end());
    // A page that can no longer be found keeps its files too, so table and disk stay in step.
    if (!page.Locate("W_ID", Value(move.pageId))) continue;
    // A record already being edited is not put into edit mode again; its pending changes are
    // posted together with the folder.
    if (page.State() == DatasetState::Browse) page.Edit();
    // The page's folder is kept in this field, despite its name, as the bare target text without a
    // slash.
    page.FieldByName("W_MENUIMAGE").SetString(target);
    page.Post();
    // For an unchanged folder the loop must end here, or the deletion below would remove a script
    // that is still in its right place.
    if (!move.folder->Moves()) continue;
    move.folder->Apply(move.steps);
    // The blog kinds' scripts are written again into the new folder.
    const int type = move.pageType;
    if ((type == page_type::kBlog || type == page_type::kPhotoblog || type == page_type::kPodcast) &&
        IsPlainFile(move.folder->Web() + move.scriptPath))
      DeleteFiles(move.folder->Web() + move.scriptPath);
  }
  // The position is restored before rendering, because the two calls below work on the current
  // page.
  page.Locate("W_ID", Value(current));
  ReportSkipped(skipped);
  buildServices().RenderCurrentPage();
  buildServices().ShowCurrentBrowsePage();
  return true;
}

// Moves a page together with its children as one batch, so a name clash of any child keeps all of
// them where they are. An empty target means the documents folder.
bool MovePageToFolder(Dataset& page, Dataset* lookup, std::string target, const std::vector<int>& childIds) {
  if (AppState() != kProjectBound) return false;
  if (TWebIni* settings = WebIni()) settings->RequestMenuRefresh();
  if (target.empty()) target = "documents";
  std::vector<int> ids = {page.FieldByName("W_ID").AsInteger()};
  ids.insert(ids.end(), childIds.begin(), childIds.end());
  if (childIds.empty()) return MovePagesToFolder(page, lookup, ids, target);
  // With children the table is walked over several records, so it is marked busy for that time; a
  // single page goes without the mark.
  SetDataSetBusy(page);
  const bool moved = MovePagesToFolder(page, lookup, ids, target);
  ClearDataSetBusy(page);
  return moved;
}

}  // namespace vlm
