// The headless build tool on the bundled sample project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>
#include <string>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"
#include "tools/vlm_table/table_text.h"

namespace vlm {
namespace {

using testing::ToolRun;

// Home is any program folder: a staged one for the sample, which needs the
// shipped template, or a test's own.
template <typename Home>
ToolRun RunBuild(const Home& home, const std::string& arguments, const std::string& workingFolder = ".") {
  // The working folder matters only to tests about relative paths; the others keep the default,
  // the folder the test runs in.
  return testing::RunTool(VLM_BUILD_TOOL, home.path(), arguments, workingFolder);
}

// The table's text with every W_CHANGED mark cleared, as a build that wrote
// every page leaves it.
std::string TableWithoutChangedMarks(const std::string& fileName) {
  TableContents table = ReadDataSetFile(fileName);
  // A table without this column is not an error: the search ends at end() and the text is returned
  // with nothing cleared.
  const auto column = std::find_if(table.fields.begin(), table.fields.end(),
                                   [](const FieldDef& field) { return field.name == "W_CHANGED"; });
  if (column != table.fields.end()) {
    const size_t at = static_cast<size_t>(column - table.fields.begin());
    for (RowValues& row : table.rows) {
      // A row is a shared pointer to its values, so the changed values go into a fresh copy and
      // the row is pointed at it.
      auto values = std::make_shared<std::vector<Value>>(*row);
      (*values)[at] = Value(false);
      row = values;
    }
  }
  return TableAsText(table);
}

// Builds the same copy plainly and then in full, and after both expects the table to equal the
// original apart from its change marks.
TEST(VlmBuildTool, BuildsTheSampleAndKeepsItsRows) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
  const std::string before = TableWithoutChangedMarks(work.path() + "demo/Web.xml");
  // The space after --full separates the flag from the path that is appended to it.
  for (const char* arguments : {"", "--full "}) {
    const ToolRun run = RunBuild(home, arguments + work.path() + "demo");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The marks are not cleared on this side, so the comparison also proves that the build itself
    // reset them.
    EXPECT_EQ(TableAsText(ReadDataSetFile(work.path() + "demo/Web.xml")), before) << arguments;
  }
  EXPECT_TRUE(work.Exists("demo/web.ini"));
  EXPECT_TRUE(std::filesystem::is_directory(work.path() + "demo/web"));
}

// Uses the fixture program folder instead of the staged one, because the files expected below come
// from its template.
TEST(VlmBuildTool, FullBuildUsesTheTemplateServicesOfPageGeneration) {
  testing::TempFolder home, work;
  const auto recursive = std::filesystem::copy_options::recursive;
  std::filesystem::copy(std::string(VLM_GENERATION_FIXTURES) + "program", home.path(), recursive);
  std::filesystem::copy(std::string(VLM_GENERATION_FIXTURES) + "site-2lang", work.path() + "site", recursive);
  const ToolRun run = RunBuild(home, "--full " + work.path() + "site");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("GetTemplateSection"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("CopyLoginImages"), std::string::npos) << run.output;
  // Compares the content and not just the name, so an empty or wrong file would be noticed.
  EXPECT_EQ(work.Read("site/web/extimages/scripts/lock.gif"), "GIF89a-lock");
  EXPECT_TRUE(work.Exists("site/web/extimages/scripts/key.gif"));
}

TEST(VlmBuildTool, AFolderWithoutATableDoesNotOpen) {
  testing::TempFolder home, work;
  // The file makes sure the folder exists and is not empty, so that what is missing is the table
  // and not the project folder.
  work.Write("empty/readme.txt", "x");
  const ToolRun run = RunBuild(home, work.path() + "empty");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("Missing Database File in project"), std::string::npos) << run.output;
  // A call with no project at all ends with the same exit code 2.
  EXPECT_EQ(RunBuild(home, "").exitCode, 2);
}

// Reads bytes as they are, with no line-end conversion, since the damaged texts are compared
// exactly. A file that cannot be opened gives an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// tool is started on it. Old content is replaced.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The sample built twice, so its backup copies exist.
std::string BuiltSample(const testing::StagedProgramHome& home, const testing::TempFolder& work,
                        const std::string& name) {
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + name, std::filesystem::copy_options::recursive);
  // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
  // cannot be used in a function that returns one.
  for (int run = 0; run < 2; ++run) EXPECT_EQ(RunBuild(home, work.path() + name).exitCode, 0);
  return work.path() + name + "/";
}

// One damage of a table file, as a disk or a careless hand makes it.
struct Damage {
  // Printed with failures, to tell which case of the loop broke.
  const char* name;
  // Takes the text by value and returns the damaged version, so the same damage can be applied to
  // several files, or again to the original for comparison.
  std::function<std::string(std::string)> apply;
};

// Changes the first occurrence only. A pattern that is not found counts as a failure, as the case
// would otherwise run on an undamaged table and prove nothing.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The page content of the row with W_ID 25, cut to half its length (and to
// an odd length, so the cut cannot happen to be Base64 again).
std::string CutPageValue(std::string text) {
  const std::size_t row = text.find("<ROW W_ID=\"25\"");
  // The 9 is the length of the searched text, a space, W_PAGE, the equals sign and the quote, so
  // value points at the first character of the content. Starting the search at the row keeps it
  // from hitting an earlier page.
  const std::size_t value = text.find(" W_PAGE=\"", row) + 9;
  const std::size_t length = text.find('"', value) - value;
  // Setting the lowest bit makes the kept length odd. Of 100 characters 50|1 = 51 stay and 49 go;
  // of 102 characters 51 stay and 51 go. The closing quote remains, so the XML is still well
  // formed.
  return text.erase(value + (length / 2 | 1), length - (length / 2 | 1));
}

// The rows from the one with W_ID 34 to the end of ROWDATA (3 of the
// sample's 15), cut out and put back at `to`.
std::string MoveLastRows(std::string text, const std::string& to) {
  const std::size_t from = text.find("<ROW W_ID=\"34\"");
  const std::size_t end = text.find("</ROWDATA>");
  const std::string rows = text.substr(from, end - from);
  // The rows are taken out before the target is looked up, so the search runs on the shortened
  // text and the rows end up in one place only.
  text.erase(from, end - from);
  return Replaced(text, to, to + rows);
}

TEST(VlmBuildTool, ADamagedTableIsRepairedFromTheBackupsAndLosesNothing) {
  // Some cases leave well-formed XML with rows or fields where they do not belong, others break
  // the file itself. All must lead to the same repair.
  const std::vector<Damage> damages = {
      {"rows in a second ROWDATA",
       [](std::string t) { return Replaced(t, "<ROW W_ID=\"34\"", "</ROWDATA>\n<ROWDATA>\n<ROW W_ID=\"34\""); }},
      {"rows right in DATAPACKET", [](std::string t) { return MoveLastRows(t, "</ROWDATA>\n"); }},
      {"rows after DATAPACKET", [](std::string t) { return MoveLastRows(t, "</DATAPACKET>\n"); }},
      {"renamed row element", [](std::string t) { return Replaced(t, "<ROW W_ID=\"25\"", "<ROWX W_ID=\"25\""); }},
      {"renamed field", [](std::string t) { return Replaced(t, "attrname=\"W_PAGE\"", "attrname=\"W_PAGF\""); }},
      {"a value cut in half", CutPageValue},
      {"a truncated file", [](std::string t) { return t.substr(0, t.size() * 2 / 3); }},
  };
  for (const Damage& damage : damages) {
    // Fresh folders for each damage, so the backups and the corrupted_ copy checked below stem
    // from this case.
    testing::StagedProgramHome home;
    testing::TempFolder work;
    const std::string project = BuiltSample(home, work, "demo");
    // Taken after the two builds, because that is the state the repair has to restore. Comparing
    // the table's text ignores differences in how the file is laid out.
    const std::string good = TableAsText(ReadDataSetFile(project + "Web.xml"));
    WriteText(project + "Web.xml", damage.apply(ReadText(project + "Web.xml")));
    const ToolRun first = RunBuild(home, project);
    EXPECT_EQ(first.exitCode, 0) << damage.name << ": " << first.output;
    // A successful exit alone is not enough: the user must also be told that the table could not
    // be loaded.
    EXPECT_NE(first.output.find("[020]"), std::string::npos) << damage.name << ": " << first.output;
    EXPECT_NE(first.output.find("Cannot load table file"), std::string::npos) << damage.name;
    // The damaged file is kept under another name, so its content is not lost through the repair.
    EXPECT_TRUE(std::filesystem::exists(project + "corrupted_Web.xml")) << damage.name;
    // One more build shows that the restored table is readable; the final comparison comes after
    // it, so it covers both runs.
    EXPECT_EQ(RunBuild(home, project).exitCode, 0) << damage.name;
    EXPECT_EQ(TableAsText(ReadDataSetFile(project + "Web.xml")), good) << damage.name;
  }
}

// Files the table reader used to accept and the tree then choked on: with
// backups they are repaired, without they are refused with a message; never
// does the tool end by a signal.
TEST(VlmBuildTool, TablesTheTreeCannotReadEndWithAMessage) {
  // 2147483648 is one more than the largest signed 32-bit number, 2147483647. Both damages leave
  // the XML well formed, so the fault only shows in the meaning of the content.
  const std::vector<Damage> damages = {
      {"W_ID beyond 32 bits", [](std::string t) { return Replaced(t, "W_ID=\"25\"", "W_ID=\"2147483648\""); }},
      {"no W_MENUNAME field",
       [](std::string t) {
         return Replaced(t, "<FIELD attrname=\"W_MENUNAME\" fieldtype=\"string\" WIDTH=\"255\" />\n", "");
       }},
  };
  for (const Damage& damage : damages) {
    testing::StagedProgramHome home;
    testing::TempFolder work;
    // This copy has been built twice and so has backups to return to.
    const std::string repaired = BuiltSample(home, work, "repaired");
    WriteText(repaired + "Web.xml", damage.apply(ReadText(repaired + "Web.xml")));
    const ToolRun withBackups = RunBuild(home, repaired);
    EXPECT_EQ(withBackups.exitCode, 0) << damage.name << ": " << withBackups.output;
    EXPECT_NE(withBackups.output.find("[020]"), std::string::npos) << damage.name;

    // This copy has not been built before the damage, so there is no backup of it to restore.
    std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "fresh", std::filesystem::copy_options::recursive);
    const std::string fresh = work.path() + "fresh/Web.xml";
    WriteText(fresh, damage.apply(ReadText(fresh)));
    const ToolRun withoutBackups = RunBuild(home, work.path() + "fresh");
    // Exit code 2 is the same as for a folder without a table: the project was not opened.
    EXPECT_EQ(withoutBackups.exitCode, 2) << damage.name << ": " << withoutBackups.output;
    EXPECT_NE(withoutBackups.output.find("Cannot load table file"), std::string::npos) << withoutBackups.output;
    // A refused file must stay exactly as it was. The expected bytes come from applying the same
    // damage to the untouched sample.
    EXPECT_EQ(ReadText(fresh), damage.apply(ReadText(std::string(VLM_SAMPLE_PROJECT) + "Web.xml"))) << damage.name;
  }
}

// Every file below `root` outside the folders the tool may write to.
std::vector<std::string> FilesOutside(const std::string& root, const std::vector<std::string>& allowed) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = entry.path().string();
    // A plain comparison of path beginnings, so an allowed ".../demo" covers the folder itself and
    // everything below it. Folders are listed along with files, so an empty folder made in the
    // wrong place is noticed too.
    if (std::none_of(allowed.begin(), allowed.end(), [&](const std::string& a) { return path.starts_with(a); }))
      files.push_back(path);
  }
  // The iterator gives no fixed order, and callers compare two of these lists directly.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(VlmBuildTool, ARelativeBackupFolderNeverLeadsOutOfTheProgramFolders) {
  for (const std::string backupDir : {"../ESCAPED_BACKUP/", "../../../../x/", "..\\..\\up\\"}) {
    testing::StagedProgramHome home;
    testing::TempFolder work;
    std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
    // Four levels deep on purpose: from here ../../../../x/ leads to x/ right below the work
    // folder, which is still inside the tree being searched. A copy that strayed there would be
    // seen.
    std::filesystem::create_directories(work.path() + "a/b/c/d");
    const std::string ini = work.path() + "demo/web.ini";
    // Appended to the settings the sample already has, before the first build reads them.
    WriteText(ini, ReadText(ini) + "BACKUPDIR=" + backupDir + "\r\n");
    const std::vector<std::string> allowed = {work.path() + "demo", home.path()};
    // Taken after the nested folders were made, so these do not show up as differences.
    const std::vector<std::string> before = FilesOutside(work.path(), allowed);
    for (int run = 0; run < 2; ++run) {
      const ToolRun built = RunBuild(home, work.path() + "demo", work.path() + "a/b/c/d");
      EXPECT_EQ(built.exitCode, 0) << built.output;
      // The refused value is told once; the save then stores the default.
      EXPECT_EQ(built.output.find("BACKUPDIR") != std::string::npos, run == 0) << built.output;
    }
    EXPECT_EQ(FilesOutside(work.path(), allowed), before) << backupDir;
    // Rules out that the list stayed the same merely because no backup was made at all.
    EXPECT_TRUE(std::filesystem::exists(home.path() + "backup/")) << "the default backup folder took the copies";
  }
}

// Sets one column of the row with W_ID Id in a table file.
void SetPageColumn(const std::string& table, int id, const std::string& column, const Value& value) {
  TableContents contents = ReadDataSetFile(table);
  // Both columns have to exist in the table, since an index that is not found stays 0.
  size_t idAt = 0, columnAt = 0;
  for (size_t i = 0; i < contents.fields.size(); ++i) {
    if (contents.fields[i].name == "W_ID") idAt = i;
    if (contents.fields[i].name == column) columnAt = i;
  }
  for (RowValues& row : contents.rows) {
    if ((*row)[idAt] != Value(id)) continue;
    // As above, the row is replaced by a changed copy and the values it shared are left as they
    // were.
    auto values = std::make_shared<std::vector<Value>>(*row);
    (*values)[columnAt] = value;
    row = values;
  }
  WriteDataSetFile(contents, table);
}

// A file name longer than a file system takes is shortened, and the menus
// link to the shortened file; a page that cannot be written fails the build.
TEST(VlmBuildTool, PagesThatCannotBeWrittenFailTheBuild) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
  // 251 letters plus ".html" make 256 characters, one more than the 255 a file name may have on
  // common file systems.
  SetPageColumn(work.path() + "demo/Web.xml", 27, "W_SPECIALPAGEID", Value(std::string(251, 'p')));
  const ToolRun built = RunBuild(home, work.path() + "demo");
  ASSERT_EQ(built.exitCode, 0) << built.output;
  std::string shortened;
  // The exact shortened name is left to the tool; the test finds it by its beginning and uses it
  // in the checks below.
  for (const auto& entry : std::filesystem::directory_iterator(work.path() + "demo/web/en/"))
    if (entry.path().filename().string().starts_with("ppp")) shortened = entry.path().filename().string();
  ASSERT_FALSE(shortened.empty());
  EXPECT_LE(shortened.size(), 255u);
  EXPECT_TRUE(shortened.ends_with(".html")) << shortened;
  // Shortening the file is not enough: links in the menus and the sitemap must use the same name,
  // or they would lead nowhere.
  EXPECT_NE(ReadText(work.path() + "demo/web/en/home.html").find("href=\"../en/" + shortened + "\""),
            std::string::npos);
  EXPECT_NE(ReadText(work.path() + "demo/web/sitemap.xml").find("/en/" + shortened), std::string::npos);

  // A folder where the page's file belongs cannot be written over.
  std::filesystem::remove(work.path() + "demo/web/en/about.html");
  // The old file must be gone before a folder can take its name. The inner x keeps that folder
  // from being empty, so it cannot simply be replaced by a file.
  std::filesystem::create_directories(work.path() + "demo/web/en/about.html/x");
  // The earlier build left the page unmarked, and a plain build could then pass it over. The mark
  // makes it try to write about.html.
  SetPageColumn(work.path() + "demo/Web.xml", 28, "W_CHANGED", Value(true));
  const ToolRun failed = RunBuild(home, work.path() + "demo");
  // Exit code 1 means that pages failed, as opposed to 2 for a project that does not open.
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  EXPECT_NE(failed.output.find("could not be written"), std::string::npos) << failed.output;
}

// A page document stored with vlm-table is taken by the next plain build.
TEST(VlmBuildTool, APageStoredWithTheTableToolIsBuiltAgain) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
  // Brings the output up to date first, so that the new text can only come from the build after
  // the table tool has run.
  ASSERT_EQ(RunBuild(home, work.path() + "demo").exitCode, 0);
  const std::string page = work.Write("28.vdoc",
                                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n"
                                      "<text para=\"1\" style=\"0\">Freshly stored</text>\n</vdoc>\n");
  // Stores the document in row 28, the page written as en/about.html. No mark is set by the test
  // itself, unlike in the test before.
  const ToolRun set = testing::RunTool(VLM_TABLE_TOOL, home.path(), work.path() + "demo/Web.xml --set-page 28 " + page);
  ASSERT_EQ(set.exitCode, 0) << set.output;
  // Without --full, so the stored page has to be recognised as changed for its new text to reach
  // the site.
  ASSERT_EQ(RunBuild(home, work.path() + "demo").exitCode, 0);
  EXPECT_NE(ReadText(work.path() + "demo/web/en/about.html").find("Freshly stored"), std::string::npos);
}

}  // namespace
}  // namespace vlm
