/*
 * Tests how web.ini keeps passwords and how it copes when saving fails. Passwords from older files
 * are read in their scrambled form, written back protected and revealed with a key file kept
 * outside the project. The tests open a sandbox project, save it and look at the lines on disk or
 * at the messages. The last three turn to saving, by an explicit call and on destruction.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/text/encoding/scramble.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

constexpr const char* kClear = "Tr0ub4dor&3";

// Returns the whole line without its line end, or an empty text if the key is missing. The search
// includes the preceding line end, so a key that merely ends the same way does not match, and
// neither does the very first line.
std::string LineOf(const std::string& text, const std::string& key) {
  auto at = text.find("\r\n" + key + "=");
  if (at == std::string::npos) return {};
  at += 2;
  return text.substr(at, text.find("\r\n", at) - at);
}

// Every file below the folder whose bytes hold the text.
std::vector<std::string> FilesHolding(const std::string& folder, const std::string& text) {
  // Every folder level is searched, so a clear copy in a backup or temporary file would be found
  // too.
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && testing::ReadFileBytes(entry.path()).find(text) != std::string::npos)
      found.push_back(entry.path());
  return found;
}

TEST(WebIniPasswordTest, ShiftedPasswordIsSavedProtectedAndReadsBack) {
  SettingsSandbox box;
  // The file starts with the scrambled form, so the save has to convert it.
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nFTPUSERPWD=" + ScrambleText(kClear) + "\nMYSQLPWD=\n");
  box.Open()->SaveSettings();

  std::string line = LineOf(box.ReadWebIni(), "FTPUSERPWD");
  EXPECT_TRUE(line.starts_with("FTPUSERPWD=ENC1:")) << line;
  EXPECT_EQ(LineOf(box.ReadWebIni(), "MYSQLPWD"), "MYSQLPWD=") << "an empty password stays empty";
  EXPECT_TRUE(FilesHolding(box.root.path(), kClear).empty());

  auto ini = box.Open();
  EXPECT_EQ(RevealWebIniPassword(ini->FTPUSERPWD), kClear);
  struct stat st {};
  ASSERT_EQ(stat((box.root.path() + "config/vellomar/key").c_str(), &st), 0);
  // The key file may be read and written by its owner and by nobody else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  ini->SaveSettings();
  EXPECT_EQ(LineOf(box.ReadWebIni(), "FTPUSERPWD"), line) << "a protected value is written unchanged";
  EXPECT_TRUE(box.messages.messages.empty());
}

TEST(WebIniPasswordTest, WithoutTheKeyThePasswordReadsEmptyWithOneMessage) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nFTPUSERPWD=" + ScrambleText(kClear) + "\n");
  box.Open()->SaveSettings();
  // Losing the key must not break the opening of the project, just the reading of the password.
  std::filesystem::remove(box.root.path() + "config/vellomar/key");

  auto ini = box.Open();
  EXPECT_EQ(RevealWebIniPassword(ini->FTPUSERPWD), "");
  // The second read fails as well but adds no message, so the user is not told the same thing
  // repeatedly.
  EXPECT_EQ(RevealWebIniPassword(ini->FTPUSERPWD), "");
  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].text.find(kClear), std::string::npos);
}

TEST(WebIniPasswordTest, AdministratorPasswordDefaultsToTheApplicationSetting) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\n");
  EXPECT_EQ(box.Open()->CA_PASSWORD, "") << "no built-in password";

  // The default is supplied through a service, so it has to be set before the project is opened.
  webIniServices().defaultAdminPassword = [] { return std::string("from-settings"); };
  auto ini = box.Open();
  EXPECT_EQ(RevealWebIniPassword(ini->CA_PASSWORD), "from-settings");
  ini->SaveSettings();
  EXPECT_TRUE(LineOf(box.ReadWebIni(), "CA_PASSWORD").starts_with("CA_PASSWORD=ENC1:"));
}

TEST(WebIniSaveTest, FailedWriteIsRetriedOnceAfterFiveSeconds) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\n");
  auto ini = box.Open();
  ini->SPLITTER_WEB = 300;
  std::filesystem::remove(box.Project() + "web.ini");
  std::filesystem::create_directory(box.Project() + "web.ini");  // cannot be replaced by a file
  // One recorded pause of 5000 means one retry. When that fails too, the error goes to the caller
  // and the changed value stays in memory.
  EXPECT_THROW(ini->SaveSettings(), FileError);
  EXPECT_EQ(box.clock.sleeps, std::vector<int>{5000});
  EXPECT_EQ(ini->SPLITTER_WEB, 300);
}

TEST(WebIniSaveTest, SaveOnFreeReportsAFailureInsteadOfThrowing) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\n");
  {
    // The flag makes the destructor save. The file is turned into a folder meanwhile, so that save
    // fails. An exception leaving a destructor would normally end the program, hence a message
    // instead.
    TWebIni ini(box.Project(), true, "Site");
    std::filesystem::remove(box.Project() + "web.ini");
    std::filesystem::create_directory(box.Project() + "web.ini");
  }
  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_NE(box.messages.messages[0].text.find("web.ini"), std::string::npos);
}

TEST(WebIniSaveTest, SaveOnFreeWritesTheFile) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\n");
  {
    TWebIni ini(box.Project(), true, "Site");
    // The value is changed without a call to save, so finding it in the file shows that the end of
    // the block wrote it.
    ini.SLIDEID = 9;
  }
  EXPECT_NE(box.ReadWebIni().find("\r\nSLIDEID=9\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vlm
