// Copies and lists of folders, single-file operations, the Trash and the
// user's special folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/folders/shell_places.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/limited_child.h"
#include "platform/testing/temp_folder.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again, since an empty value would not be the
  // same as none.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Just the pointer is kept, so the name must outlive the guard; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FileOps, CopyMoveDeleteAndRename) {
  testing::TempFolder tmp;
  const std::string a = tmp.Write("a.txt", "A");
  // Refused although "A.TXT" does not exist: names that differ in case alone count as the same
  // file.
  EXPECT_FALSE(CopyFileTo(a, tmp / "A.TXT"));
  EXPECT_FALSE(CopyFileTo(tmp / "none.txt", tmp / "b.txt"));
  // The missing folders new/dir are created on the way.
  EXPECT_TRUE(CopyFileTo(a, tmp / "new/dir/b.txt"));
  EXPECT_EQ(tmp.Read("new/dir/b.txt"), "A");
  EXPECT_TRUE(MoveFileTo(tmp / "new/dir/b.txt", tmp / "c.txt"));
  EXPECT_FALSE(tmp.Exists("new/dir/b.txt"));

  EXPECT_TRUE(DeleteFiles(tmp / "c.txt"));
  EXPECT_FALSE(DeleteFiles(tmp / "c.txt"));
  tmp.Write("x.txt", "x");
  tmp.Write("y.txt", "y");
  // "/" binds tighter than "+", so this is one list of two full paths, each closed by "|".
  EXPECT_TRUE(DeleteFiles(tmp / "x.txt|" + tmp / "y.txt|"));
  tmp.Write("x.txt", "x");
  // y.txt is already gone, which makes the result false, but x.txt is still deleted.
  EXPECT_FALSE(DeleteFiles(tmp / "x.txt|" + tmp / "y.txt|"));
  EXPECT_FALSE(tmp.Exists("x.txt"));

  EXPECT_TRUE(ShellRenameFile(a, tmp / "moved/a2.txt"));
  EXPECT_EQ(tmp.Read("moved/a2.txt"), "A");
  EXPECT_FALSE(ShellRenameFile(tmp / "none.txt", tmp / "z.txt"));
}

// The copy of the page table kept at every open: written again only when
// the table changed since, or when it was written too recently to tell.
TEST(FileOps, AKeptCopyIsWrittenAgainOnlyAfterItsSourceChanged) {
  testing::TempFolder tmp;
  const std::string source = tmp.Write("Web.xml", "AAAA"), copy = tmp / "backup/site/Web.xml";
  // Sets the source's time back, so that it no longer counts as just written.
  const auto minutesAgo = [&](int minutes) {
    fs::last_write_time(source, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
  };
  // The inode tells whether the copy was replaced, which equal contents cannot show. It is 0 while
  // there is no copy.
  const auto inode = [&] {
    struct stat info {};
    return ::stat(copy.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  minutesAgo(60);
  ASSERT_TRUE(KeepFileCopy(source, copy));
  EXPECT_EQ(tmp.Read("backup/site/Web.xml"), "AAAA");
  const auto first = inode();
  ASSERT_TRUE(KeepFileCopy(source, copy));
  EXPECT_EQ(inode(), first) << "an unchanged source was copied again";

  tmp.Write("Web.xml", "BBBB");  // same size, later time
  // The size stays at four bytes, so the changed time (30 minutes ago instead of 60) is what gives
  // the new contents away.
  minutesAgo(30);
  ASSERT_TRUE(KeepFileCopy(source, copy));
  EXPECT_EQ(tmp.Read("backup/site/Web.xml"), "BBBB");

  tmp.Write("Web.xml", "CCCC");  // just written: another write could keep its time and size
  ASSERT_TRUE(KeepFileCopy(source, copy));
  const auto recent = inode();
  ASSERT_TRUE(KeepFileCopy(source, copy));
  // The contents are the same both times; the new inode shows that the second call wrote the copy
  // again.
  EXPECT_NE(inode(), recent);
  EXPECT_EQ(tmp.Read("backup/site/Web.xml"), "CCCC");

  EXPECT_FALSE(KeepFileCopy(tmp / "none.xml", copy));
}

// The copy is a file of its own, also where an earlier version kept a
// second name of the table: a write into the table in place leaves the copy
// as it was.
TEST(FileOps, AKeptCopyIsAFileOfItsOwn) {
  testing::TempFolder tmp;
  const std::string source = tmp.Write("Web.xml", "AAAA"), copy = tmp / "backup/site/Web.xml";
  fs::last_write_time(source, fs::file_time_type::clock::now() - std::chrono::hours(1));
  fs::create_directories(fs::path(copy).parent_path());
  // Both names now lead to one inode, so a write through either would show in both until
  // KeepFileCopy separates them.
  ASSERT_EQ(::link(source.c_str(), copy.c_str()), 0);
  ASSERT_TRUE(KeepFileCopy(source, copy));
  struct stat table {
  }, kept{};
  ASSERT_EQ(::stat(source.c_str(), &table), 0);
  ASSERT_EQ(::stat(copy.c_str(), &kept), 0);
  EXPECT_NE(kept.st_ino, table.st_ino);
  // Opening for reading and writing does not truncate, so "BB" replaces the first two bytes and
  // "AAAA" becomes "BBAA". The temporary stream closes at the end of the statement, before the
  // files are read.
  std::fstream(source, std::ios::in | std::ios::out | std::ios::binary) << "BB";
  EXPECT_EQ(tmp.Read("Web.xml"), "BBAA");
  EXPECT_EQ(tmp.Read("backup/site/Web.xml"), "AAAA");
}

// A copy that fails part-way (here a file-size limit of 50 KB) must leave the
// file it was to replace whole, whichever routine copies.
TEST(FileOps, AFailedCopyLeavesTheOldFileWhole) {
  testing::TempFolder tmp;
  // Both texts are 200 KB, four times the limit. They differ in their letter, so a partly replaced
  // target would show.
  const std::string big(200 * 1024, 'n');
  const std::string old = std::string(200 * 1024, 'o');
  const struct {
    const char* name;
    std::function<bool(const std::string& source, const std::string& target)> copy;
  } copies[] = {
      {"CopyFileTo", [](const std::string& s, const std::string& t) { return CopyFileTo(s, t); }},
      {"CopyFileOver", [](const std::string& s, const std::string& t) { return CopyFileOver(s, t); }},
      {"MoveFileTo", [](const std::string& s, const std::string& t) { return MoveFileTo(s, t); }},
      {"CopyFolder",
       [](const std::string& s, const std::string& t) {
         // The copy's success is judged by comparing the two files, as the other entries do
         // through their return value.
         CopyFolder(FileFolderOf(s), FileFolderOf(t), false, "*.*");
         return testing::ReadFileBytes(t) == testing::ReadFileBytes(s);
       }},
  };
  for (const auto& c : copies) {
    // Each routine gets its own pair of folders, so CopyFolder meets a single file and the entry
    // count below is not disturbed by the others.
    const std::string source = tmp.Write(std::string("new/") + c.name + "/Web.xml", big);
    const std::string target = tmp.Write(std::string("project/") + c.name + "/Web.xml", old);
    // The limit applies in a child process, because the test itself still has to write files of
    // 200 KB in the next round.
    const auto copied = testing::RunInLimitedChild({.fileSize = 50 * 1024}, [&] { return c.copy(source, target); });
    ASSERT_TRUE(copied.has_value()) << c.name;
    EXPECT_FALSE(*copied) << c.name;
    // A plain comparison keeps 200 KB of text out of the message when it fails.
    EXPECT_TRUE(testing::ReadFileBytes(target) == old) << c.name;
    EXPECT_EQ(testing::EntryCount(tmp / "project/" + c.name), 1) << c.name << ": a temporary was left";
    // Matters most for MoveFileTo, which must not remove the source when the copy did not succeed.
    EXPECT_TRUE(tmp.Exists(std::string("new/") + c.name + "/Web.xml")) << c.name;
  }
}

TEST(FileOps, NamesSizesAndTimes) {
  struct Row {
    std::string name, withoutExt;
    bool image;
  };
  // The dot in "web/a.b/file" belongs to a folder and is no extension. In "x.png.bak" just the
  // last extension is removed, yet the name still counts as an image.
  for (const Row& r : {Row{"photo.JPG", "photo", true}, Row{"web/a.b/file", "web/a.b/file", false},
                       Row{"x.png.bak", "x.png", true}, Row{"page.html", "page", false}, Row{"pic.jpeg", "pic", true}})
    EXPECT_TRUE(RemoveFileExt(r.name) == r.withoutExt && IsWebImageFile(r.name) == r.image) << r.name;

  testing::TempFolder tmp;
  EXPECT_EQ(GetFileDateTime(tmp / "none"), 0);
  EXPECT_EQ(FileSizeOf(tmp / "none"), 0);
  const std::string big = tmp.Write("big.bin", "");
  fs::resize_file(big, 5'000'000'000LL);  // sparse: sizes past 32 bits
  EXPECT_EQ(FileSizeOf(big), 5'000'000'000LL);
  tmp.Write("sub/a", "12345");
  tmp.Write(".hidden/b", "123");
  fs::create_directory_symlink(tmp / "sub", tmp / "link");
  // Without subfolders the size is that of big.bin alone.
  EXPECT_EQ(GetFolderSize(tmp.path(), false), 5'000'000'000LL);
  // Adds the 5 bytes of sub/a. The 3 bytes in .hidden and the 5 reached again through the link are
  // left out.
  EXPECT_EQ(GetFolderSize(tmp.path(), true), 5'000'000'005LL);

  const std::string dated = tmp.Write("d.txt", "x");
  const TDateTime before = GetFileDateTime(dated);
  EXPECT_GT(before, 40000);
  // The values count days, so 1.0 / 24 allows a difference of one hour.
  EXPECT_NEAR(before, NowDateTime(), 1.0 / 24);
}

TEST(FileOps, UniqueFileNamesCountAfterTheSuffix) {
  struct Row {
    std::vector<std::string> present;
    std::string name, suffix, expected;
  };
  // A number already after the suffix is replaced, not extended: photo_3.jpg tries photo_1.jpg,
  // which is taken, and becomes photo_2.jpg. In my_photo_3.jpg, where the suffix occurs twice, the
  // 3 stays and a new number follows it. A free name is returned unchanged.
  for (const Row& r : {Row{{}, "photo.jpg", "_", "photo.jpg"}, Row{{"photo.jpg"}, "photo.jpg", "_", "photo_1.jpg"},
                       Row{{"photo.jpg", "photo_1.jpg"}, "photo.jpg", "_", "photo_2.jpg"},
                       Row{{"photo_3.jpg", "photo_1.jpg"}, "photo_3.jpg", "_", "photo_2.jpg"},
                       Row{{"my_photo_3.jpg"}, "my_photo_3.jpg", "_", "my_photo_3_1.jpg"},
                       Row{{"bggen.png"}, "bggen.png", "_", "bggen_1.png"}, Row{{"qr.png"}, "qr.png", "", "qr1.png"}}) {
    // A new folder for each row, so that names from earlier rows are not taken.
    testing::TempFolder fresh;
    for (const std::string& name : r.present) fresh.Write(name, "x");
    EXPECT_EQ(GetUniqueFileName(fresh.path(), r.name, r.suffix), fresh.path() + r.expected) << r.name;
  }
}

TEST(FileOps, FindsStoredNamesWithoutRegardToCase) {
  testing::TempFolder tmp;
  tmp.Write("Project/Web.xml", "x");
  tmp.Write("Project/web.bup", "x");
  // The result carries the spelling on disk, for the folder as well as the file.
  EXPECT_EQ(FindPathNoCase(tmp / "project/WEB.XML"), tmp / "Project/Web.xml");
  EXPECT_EQ(FindPathNoCase(tmp / "Project/web.bup"), tmp / "Project/web.bup");
  // A folder asked for with a closing slash keeps it.
  EXPECT_EQ(FindPathNoCase(tmp / "PROJECT/"), tmp / "Project/");
  EXPECT_EQ(FindPathNoCase(tmp / "Project/none.xml"), "");
}

TEST(FolderLists, ListsFilesSubfoldersAndTrees) {
  testing::TempFolder tmp;
  for (const char* name : {"a.png", "b.PNG", "c.jpg", "sub1/site.ini", "sub2/x.png", ".git/y.png", "sub2/deep/z.png"})
    tmp.Write(name, "x");
  // The extension filter ignores case, and the true argument leaves the extension out of the
  // listed names.
  EXPECT_EQ(ListFiles(tmp / "*.*", true, ".PNG"), "a\r\nb\r\n");
  EXPECT_EQ(ListFiles(tmp / "*.png", false, ""), "a.png\r\nb.PNG\r\n");
  EXPECT_EQ(ListSubfolders(tmp.path(), "", ""), ".git\r\nsub1\r\nsub2\r\n");
  // The two file names are alternatives: sub1 has site.ini, sub2 has x.png, and .git has neither.
  EXPECT_EQ(ListSubfolders(tmp.path(), "site.ini", "x.png"), "sub1\r\nsub2\r\n");
  EXPECT_EQ(ListSubfolders(tmp.path(), "site.ini", ""), "sub1\r\n");

  // An empty folder name, or a mask without a folder, gives nothing and does not fall back to the
  // current directory.
  EXPECT_EQ(ListSubfolders("", "", ""), "");
  EXPECT_EQ(ListFiles("*.*", false, ""), "");
  EXPECT_EQ(GetFolderSize("", true), 0);

  // sub3 leads to the same files as sub2. The search must not follow it, or x.png and z.png would
  // appear twice.
  fs::create_directory_symlink(tmp / "sub2", tmp / "sub3");
  std::vector<std::string> found;
  FindFilesRecursive(found, tmp.path(), "*.png");
  // .git/y.png is missing from the result: the search passes over dot folders, although
  // ListSubfolders names them.
  EXPECT_EQ(found,
            (std::vector<std::string>{tmp / "a.png", tmp / "b.PNG", tmp / "sub2/x.png", tmp / "sub2/deep/z.png"}));
}

TEST(FolderCopy, CopiesByMaskWithoutFollowingLinks) {
  testing::TempFolder tmp;
  for (const char* name : {"src/a.png", "src/b.txt", "src/sub/c.png", "src/sub/d.txt", "outside/e.png"})
    tmp.Write(name, "x");
  fs::create_directory_symlink(tmp / "outside", tmp / "src/link");
  testing::CountingPump pump;
  CopyFolder(tmp / "src", tmp / "dst/new", true, "*.png");
  EXPECT_TRUE(tmp.Exists("dst/new/a.png"));
  EXPECT_FALSE(tmp.Exists("dst/new/b.txt"));
  EXPECT_FALSE(tmp.Exists("dst/new/sub"));  // the folder's name does not match the mask
  EXPECT_FALSE(tmp.Exists("dst/new/link"));
  // One call for each of the four entries of src (a.png, b.txt, sub and link), whether it matches
  // the mask or not.
  EXPECT_EQ(pump.calls, 4);

  CopyFolder(tmp / "src", tmp / "all", false, "*.*");
  // "*.*" also matches names without a dot, so sub is copied with its contents.
  EXPECT_TRUE(tmp.Exists("all/sub/d.txt"));
  // symlink_status looks at the link itself, so a copied link would be noticed even if its target
  // were gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tmp / "all/link")));

  testing::RecordingProgress bar;
  // The variant with progress needs an existing target: the call for "missing" below copies
  // nothing and does not create the folder.
  fs::create_directory(tmp / "withbar");
  CopyFolderWithProgress(bar, tmp / "src", tmp / "withbar", "*.*");
  EXPECT_TRUE(tmp.Exists("withbar/sub/c.png"));
  EXPECT_EQ(bar.position, 2 + 4 + 2 + 2);  // ". .." and 4 entries, then ". .." and 2 in sub
  CopyFolderWithProgress(bar, tmp / "src", tmp / "missing", "*.*");
  EXPECT_FALSE(tmp.Exists("missing"));

  CopyFiles(tmp / "src", tmp / "withbar", "*.txt");
  // The target folder is created, and d.txt stays behind because it does not match the mask.
  MoveFiles(tmp / "src/sub/", tmp / "moved/", "*.png");
  EXPECT_TRUE(tmp.Exists("moved/c.png"));
  EXPECT_FALSE(tmp.Exists("src/sub/c.png"));
  EXPECT_TRUE(tmp.Exists("src/sub/d.txt"));
}

TEST(ShellPlaces, DeleteFolderIntoTheTrashOrForGood) {
  testing::TempFolder tmp;
  // The Trash lies under XDG_DATA_HOME, so this keeps the test out of the user's own Trash.
  ScopedEnv data("XDG_DATA_HOME", tmp / "data");
  tmp.Write("project/backup/page.html", "x");
  tmp.Write("other/backup/page.html", "y");
  EXPECT_TRUE(ShellDeleteFolder(tmp / "project/backup/", kShellNoConfirmation | kShellAllowUndo));
  EXPECT_FALSE(tmp.Exists("project/backup"));
  EXPECT_EQ(tmp.Read("data/Trash/files/backup/page.html"), "x");
  const std::string info = tmp.Read("data/Trash/info/backup.trashinfo");
  // The recorded path is the full original one, without the closing slash that the call was given.
  EXPECT_NE(info.find("[Trash Info]\nPath=" + tmp / "project/backup\nDeletionDate="), std::string::npos);

  // A second folder named backup must not replace the first in the Trash, so it is stored as
  // backup.2.
  EXPECT_TRUE(ShellDeleteFolder(tmp / "other/backup", kShellNoConfirmation | kShellAllowUndo));
  EXPECT_EQ(tmp.Read("data/Trash/files/backup.2/page.html"), "y");

  tmp.Write("gone/a.txt", "x");
  {
    // Without kShellNoConfirmation the user is asked once, and the answer No leaves the folder in
    // place. The block ends the scripted answers before the next deletion.
    testing::ScriptedPrompter no({mrNo});
    EXPECT_FALSE(ShellDeleteFolder(tmp / "gone", 0));
    EXPECT_EQ(no.asked.size(), 1u);
  }
  // Without kShellAllowUndo the folder is removed for good.
  EXPECT_TRUE(ShellDeleteFolder(tmp / "gone", kShellNoConfirmation));
  EXPECT_FALSE(tmp.Exists("gone"));
  EXPECT_FALSE(ShellDeleteFolder("", kShellNoConfirmation));
}

TEST(ShellPlaces, SpecialFoldersFollowTheUserDirs) {
  testing::TempFolder tmp;
  ScopedEnv home("HOME", tmp / "home");
  ScopedEnv config("XDG_CONFIG_HOME", tmp / "config");
  // There is no user-dirs.dirs yet, so the desktop falls back to Desktop under HOME.
  EXPECT_EQ(GetSpecialFolderDir(kCsidlDesktopDirectory), tmp / "home/Desktop/");
  // Written after the first query, so the next ones pass only if the file is read again and no
  // earlier answer is kept.
  tmp.Write("config/user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
            "XDG_DOCUMENTS_DIR=\"/data/docs\"\n");
  EXPECT_EQ(GetSpecialFolderDir(kCsidlDesktop), tmp / "home/Schreibtisch/");
  // The Path variant gives the same folder without the closing slash of the Dir variant.
  EXPECT_EQ(GetSpecialFolderPath(kCsidlDesktopDirectory), tmp / "home/Schreibtisch");
  // An absolute entry is taken as it stands, while "$HOME" above is replaced by the variable's
  // value.
  EXPECT_EQ(GetSpecialFolderDir(kCsidlPersonal), "/data/docs/");
  EXPECT_EQ(GetSpecialFolderDir(0x1a), "");
  EXPECT_EQ(GetWindowsMajorVersion(), 10);
}

}  // namespace
}  // namespace vlm
