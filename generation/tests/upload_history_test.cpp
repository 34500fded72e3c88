// The upload history: which lines each filter mode keeps, the save-back, and
// the packed file time across the change of season.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "foundation/testing/fakes.h"
#include "generation/core/upload/upload_filter.h"
#include "generation/core/upload/upload_history.h"
#include "generation/core/upload/upload_time.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// A copy of the fixture project: a web folder and two histories written with "\".
class UploadProject {
 public:
  // Each test works on its own copy, because the filter can write the history back and the fixture
  // itself must stay as it is.
  UploadProject() {
    std::filesystem::copy(testing::FixturePath(VLM_FIXTURES_DIR, "upload"), folder.path(),
                          std::filesystem::copy_options::recursive);
  }
  std::string Path() const { return folder.path(); }
  TempFolder folder;
};

// The changes-only mode returns every line the others return, so it shows what they drop.
// Forgetting buttons drops them directly in the root or in images/, in either letter case, but
// keeps images/sub/btn_home.gif; it also drops gone.html and the path outside the project. A line
// without a time, such as about.html, counts as a valid entry.
TEST(FilterUploadListTest, EachModeKeepsItsLines) {
  const struct {
    int mode;
    const char* kept;
  } cases[] = {
      {kForgetButtonsAndVanished,
       "images/sub/btn_home.gif|1479501827|\r\nindex.html|1479501828|\r\ndocs/manual.PDF|1479501830|\r\n"
       "vlm_data/1.vlm.php|1479501831|\r\nabout.html\r\n"},
      {kUploadChangesOnly,
       "btn_home.gif|1479501824|\r\nimages/btn_home.gif|1479501825|\r\nimages/BTN_menu.gif|1479501826|\r\n"
       "images/sub/btn_home.gif|1479501827|\r\nindex.html|1479501828|\r\ngone.html|1479501829|\r\n"
       "docs/manual.PDF|1479501830|\r\nvlm_data/1.vlm.php|1479501831|\r\n../outside.txt|1479501833|\r\n"
       "about.html\r\n"},
      {kUploadAllButMedia, "docs/manual.PDF|1479501830|\r\nvlm_data/1.vlm.php|1479501831|\r\n"},
      {kUploadAll, "vlm_data/1.vlm.php|1479501831|\r\n"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each mode keeps one case from seeing what another did to the files.
    const UploadProject project;
    const std::string before = ReadFileBytes(project.Path() + "webupload.txt");
    EXPECT_EQ(FilterUploadList(project.Path(), "webupload.txt", false, c.mode), c.kept) << c.mode;
    EXPECT_EQ(ReadFileBytes(project.Path() + "webupload.txt"), before) << "no save-back, mode " << c.mode;
  }
}

// With save-back on, the file ends up with exactly the returned text, but only if a line was
// dropped. A mere difference in slashes does not count as a change.
TEST(FilterUploadListTest, SaveBackWritesOnlyAChangedList) {
  const UploadProject project;
  const std::string kept = FilterUploadList(project.Path(), "webupload.txt", true, kForgetButtonsAndVanished);
  EXPECT_EQ(ReadFileBytes(project.Path() + "webupload.txt"), kept);

  // Nothing dropped: the "\" lines match their "/" form, so the file keeps its bytes and time.
  const std::string mirror = project.Path() + "backupwebupload.txt";
  // The time is moved back two days so that a rewrite with the same bytes would still be noticed.
  const auto old = std::filesystem::last_write_time(mirror) - std::chrono::hours(48);
  std::filesystem::last_write_time(mirror, old);
  const std::string before = ReadFileBytes(mirror);
  EXPECT_EQ(FilterUploadList(project.Path(), "backupwebupload.txt", true, kUploadChangesOnly),
            "images/sub/btn_home.gif|1479501827|\r\nindex.html|1479501828|\r\ndocs/manual.PDF|1479501830|\r\n"
            "vlm_data/1.vlm.php|1479501831|\r\n");
  EXPECT_EQ(ReadFileBytes(mirror), before);
  EXPECT_EQ(std::filesystem::last_write_time(mirror), old);
}

// Save-back is on here, and still a history that does not exist must not come into being as an
// empty file.
TEST(FilterUploadListTest, MissingHistoryGivesNothingAndWritesNothing) {
  const UploadProject project;
  EXPECT_EQ(FilterUploadList(project.Path(), "webupload_dir.txt", true, kForgetButtonsAndVanished), "");
  EXPECT_FALSE(project.folder.Exists("webupload_dir.txt"));
}

// Lines are stored with "/" but may be read with "\". The path is the text before the bar, or the
// whole line if there is none. The time is a signed number, so -5 is written as it is. Empty and
// blank lines are skipped, and the last line needs no line break.
TEST(UploadHistoryLineTest, WritesSlashesAndReadsBackslashes) {
  EXPECT_EQ(UploadHistoryLine("images\\sub\\a b.gif", -5), "images/sub/a b.gif|-5|");
  EXPECT_EQ(UploadHistoryPath("images\\a.gif|12|"), "images/a.gif");
  EXPECT_EQ(UploadHistoryPath("no bar"), "no bar");
  EXPECT_EQ(ReadUploadHistoryLines("a\\b|1|\r\n\r\n  \r\nc|2|"), (std::vector<std::string>{"a/b|1|", "c|2|"}));
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid afterwards. The flag keeps an unset TZ apart from an empty one, which would mean UTC.
    if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadOld_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    // The C library keeps the zone it has read, so tzset must follow each change of TZ, here as in
    // the constructor.
    tzset();
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};

SystemTime Utc(int year, int month, int day, int hour, int minute) {
  // The fields start at zero, which covers the seconds. Years count from 1900 and months from 0,
  // and timegm reads the result as UTC whatever TZ says, where mktime would apply the zone under
  // test.
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return std::chrono::system_clock::from_time_t(timegm(&t));
}

// A file last written at `written`, stamped by a scan that starts at the fake clock's "now".
std::int32_t StampScannedAt(const TempFolder& folder, SystemTime written, SystemTime scan) {
  const std::string file = folder.Write("page.html", "x");
  // The two entries are the access and the modification time, both in whole seconds.
  const timespec times[2] = {{std::chrono::system_clock::to_time_t(written), 0},
                             {std::chrono::system_clock::to_time_t(written), 0}};
  utimensat(AT_FDCWD, file.c_str(), times, 0);
  testing::FakeClock clock(scan);
  return PackedUploadTime(file, appClock().Now());
}

// A file's stamp must not depend on the season of the scan, or unchanged files would look changed
// twice a year. The stamp is the local time, less one hour if the file's own date falls in summer
// time.
TEST(UploadTimeTest, StampStaysAcrossTheChangeOfSeason) {
  const TempFolder folder;
  const SystemTime january = Utc(2024, 1, 20, 9, 0), july = Utc(2024, 7, 20, 9, 0);
  {
    const ScopedTimeZone berlin("Europe/Berlin");
    const SystemTime winterFile = Utc(2024, 1, 15, 10, 0);
    // Berlin is one hour ahead of UTC in winter, so 10:00 UTC is packed as 11:00, and the July
    // scan below must give the same number.
    const std::int32_t inJanuary = StampScannedAt(folder, winterFile, january);
    EXPECT_EQ(inJanuary, DosPack(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(StampScannedAt(folder, winterFile, july), inJanuary);
    EXPECT_EQ(StampScannedAt(folder, Utc(2024, 1, 15, 12, 0), july), 1479501824);
    // Local hour 0 in summer: the 2048 borrows from the date part.
    EXPECT_EQ(StampScannedAt(folder, Utc(2024, 7, 14, 22, 30), july), DosPack(2024, 7, 15, 0, 30, 0) - 2048);
  }
  const ScopedTimeZone utc("UTC");
  // UTC has no summer time, so nothing is taken off in July.
  EXPECT_EQ(StampScannedAt(folder, Utc(2024, 7, 14, 22, 31), july), DosPack(2024, 7, 14, 22, 31, 0));
  EXPECT_EQ(PackedUploadTime(folder.path() + "missing.html", july), 0);
}

// The day starts at bit 16, the month at bit 21 and the year, counted from 1980, at bit 25.
// Seconds are halved, so 59 is stored as 29. For 2050 the year field is 70, which reaches the sign
// bit, and dates before 1980 give 0.
TEST(UploadTimeTest, DosPackFields) {
  EXPECT_EQ(DosPack(1980, 1, 1, 0, 0, 0), (1 << 21) | (1 << 16));
  EXPECT_EQ(DosPack(2024, 1, 15, 13, 0, 59), 1479501824 + 29);  // two-second steps
  EXPECT_LT(DosPack(2050, 1, 1, 0, 0, 0), 0);                   // bit 31 set: negative, as stored
  EXPECT_EQ(DosPack(1979, 12, 31, 23, 59, 58), 0);
}

}  // namespace
}  // namespace vlm
