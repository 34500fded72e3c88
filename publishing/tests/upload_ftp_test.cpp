// Publishing to an FTP account against proftpd on 127.0.0.1: plain and TLS
// uploads, refused logins and certificates, a run that dies mid-file,
// refusals that fail one file, data files, mirrors, folder modes and the
// clean-up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/encoding/scramble.h"
#include "platform/testing/ftp_server.h"
#include "publishing/core/ftp/ftp_account_check.h"
#include "publishing/core/upload/upload_session.h"
#include "publishing/core/window/upload_both.h"
#include "publishing/tests/publish_site.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::AimAt;
using testing::Count;
using testing::FilesBelow;
using testing::FtpServer;
using testing::FtpServerOptions;
using testing::PublishSite;
using testing::ReadFileBytes;
using testing::RecordingUploadView;
using testing::Stored;

// Publishes sites to FTP servers started for each test and compares what the session reports with
// what the server holds: the files below its root, its command and transfer logs, and the
// project's own webupload.txt and onserver.txt. AimAt points the project at a server before a
// session is made; Publish then prepares, uploads and closes it, and the session's log and
// counters are read afterwards. Joined turns such a log into one text to search. The interruption
// tests also follow two traces of a file on its way: its .vlm-part name on the server and the
// webupload.txt.sending mark in the project folder.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Returns the number of files listed, counted before the run, so callers compare it with filesSent
// and filesFailed to see how the run went. The log and counters stay readable after Close.
int Publish(UploadSession& session) {
  session.PrepareTarget("", "", false);
  const int listed = static_cast<int>(session.entries().size());
  session.Upload(false);
  session.Close();
  return listed;
}

TEST(UploadFtpTest, SendsTheSiteWholeOverPlainAndTls) {
  struct Case {
    const char* name;
    int sslType;
    bool asciiAsSent;
  } cases[] = {
      {"plain", 0, false}, {"explicit TLS", 1, false}, {"implicit TLS", 3, false}, {"text stored as sent", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Implicit TLS has to be set when the server starts, because such a server expects the
    // handshake before any command; explicit TLS is asked for by the client within a plain
    // session.
    FtpServerOptions options{c.sslType == 3, ""};
    options.asciiAsSent = c.asciiAsSent;
    VLM_START_FTP_SERVER(server, options);
    PublishSite site;
    ASSERT_EQ(site.opened, kOpenOk);
    AimAt(*server, c.sslType);
    // CRLF, a bare LF and a bare CR in one page show what a text transfer does to each kind of
    // line end.
    site.WriteWeb("a b.html", "spaces\r\nand CRLF\r\nand LF\nand CR\r");
    site.WriteWeb(
        "\xC3\x9C"
        "ber uns.html",
        "umlaut");
    RecordingUploadView view;
    UploadSession session(view);
    EXPECT_EQ(Publish(session), 8);
    EXPECT_EQ(session.counters().filesSent, 8) << Joined(session.log());
    const std::string www = server->Root() + "site/www/";
    // The list is compared whole, so a file left under its temporary name would fail the test too.
    const std::vector<std::string> sent = FilesBelow(www);
    EXPECT_EQ(sent, (std::vector<std::string>{"a b.html", "a.html", "b.html", "css/y.css", "img/x.png", "index.html",
                                              "vlm_data/1.vlm.php",
                                              "\xC3\x9C"
                                              "ber uns.html"}));
    // Pages and style sheets go as text: the server keeps them with its own line ends.
    for (const std::string& file : sent) {
      // Text files are compared with the form the server gives them; pictures and data files must
      // match byte for byte, as a changed line end would ruin them.
      const std::string local = ReadFileBytes(site.Web() + file);
      const bool text = file.ends_with(".html") || file.ends_with(".css");
      EXPECT_EQ(ReadFileBytes(www + file), text ? server->TextAsStored(local) : local) << file;
    }
    EXPECT_EQ(SplitTextLines(site.Read("webupload.txt")).size(), 8u);
    EXPECT_EQ(SplitTextLines(site.Read("onserver.txt")).size(), 8u);
    const std::string log = Joined(session.log());
    EXPECT_NE(log.find("> TYPE A"), std::string::npos);
    EXPECT_NE(log.find("> TYPE I"), std::string::npos);
    EXPECT_EQ(log.find(server->password()), std::string::npos);

    RecordingUploadView again;
    UploadSession second(again);
    // Nothing is listed again although the server's text copies may differ from the local files in
    // their line ends.
    second.PrepareTarget("", "", false);
    EXPECT_TRUE(second.entries().empty());
  }
}

TEST(UploadFtpTest, RefusedCertificatesAndLoginsSendNothingAndLeakNoPassword) {
  VLM_START_FTP_SERVER(server);
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  // Turns on the full protocol log, so that it can be searched for the password as well. The
  // setting is put back at the end because it is not part of this test's site.
  VlmIni()->UPLOADLOGGING = true;
  AimAt(*server, 1, false);
  {
    RecordingUploadView view;
    UploadSession session(view);
    Publish(session);
    EXPECT_NE(Joined(session.log()).find("Connection failed"), std::string::npos);
    EXPECT_EQ(session.counters().filesSent, 0);
  }
  // The certificate is refused before the login begins: not even the user name may reach the
  // server.
  EXPECT_EQ(server->CommandLog().find("USER"), std::string::npos) << server->CommandLog();

  AimAt(*server, 0);
  // The wrong password contains the right one, so the searches below for the right one would also
  // find the wrong one written out in clear.
  WebIni()->FTPUSERPWD = Stored("wrong-" + server->password());
  RecordingUploadView view;
  UploadSession session(view);
  Publish(session);
  const std::string log = Joined(session.log());
  EXPECT_NE(log.find("Username or password not correct!"), std::string::npos);
  // The log shows one asterisk per character: "wrong-" adds 6, so a password of 10 characters
  // appears as 16 asterisks.
  EXPECT_NE(log.find("> PASS " + std::string(server->password().size() + 6, '*')), std::string::npos);
  EXPECT_EQ(log.find(server->password()), std::string::npos);
  const std::string protocol = site.Read("full_upload_log.txt");
  EXPECT_NE(protocol.find("> USER"), std::string::npos);
  EXPECT_EQ(protocol.find(server->password()), std::string::npos);
  EXPECT_EQ(site.Read("upload_log.txt").find(server->password()), std::string::npos);
  VlmIni()->UPLOADLOGGING = false;
}

// The servers a site meets: proftpd as the tests configure it, proftpd as
// Debian ships it (it refuses to resume uploads) and vsftpd as shipped
// (last: it needs root, and a test without it skips what follows).
struct ServerKind {
  const char* name;
  FtpServerOptions options;
  // Whether the server accepts an APPE onto a partial copy. Where it is false, a file cut short
  // has to be sent whole again.
  bool resumes;
};
const ServerKind kServerKinds[] = {
    {"proftpd, test configuration", {}, true},
    {"proftpd as shipped", {.shippedConfig = true}, false},
    {"vsftpd as shipped", {.vsftpd = true}, true},
};

// Where the server refuses to resume, the file goes whole in the same run,
// and the refusal is told once.
void ExpectRefusedResumeSentWhole(const std::string& log) {
  // The search for STOR starts at the refused APPE, because an earlier STOR made the partial copy
  // and proves nothing about the second try. A failed ASSERT here leaves this function, not the
  // test that called it.
  const size_t appended = log.find("> APPE big.bin.vlm-part");
  ASSERT_NE(appended, std::string::npos) << log;
  EXPECT_EQ(Count(log, "The server does not resume uploads (451 "), 1u) << log;
  EXPECT_NE(log.find("> STOR big.bin.vlm-part", appended), std::string::npos) << log;
}

TEST(UploadFtpTest, ARunThatDiesMidFileResumesWithTheRestOfThatFileOrSendsItWhole) {
  std::string big(5 * 1024 * 1024, '\0');
  // The bytes repeat every 251 places, a prime, so a rest appended at an offset wrong by a whole
  // block shows up: 1024 bytes further on, the value differs by 140 modulo 251.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  for (const ServerKind& kind : kServerKinds) {
    SCOPED_TRACE(kind.name);
    VLM_START_FTP_SERVER(server, kind.options);
    PublishSite site;
    ASSERT_EQ(site.opened, kOpenOk);
    AimAt(*server, 0);
    site.WriteWeb("media/big.bin", big);
    const std::string www = server->Root() + "site/www/";
    const std::string partialFile = www + "media/big.bin.vlm-part";
    const pid_t child = fork();
    if (child == 0) {
      RecordingUploadView view;
      view.onProgress = [&partialFile](int kb, int) {
        // Lets the run get about halfway through the file, 2500 of its 5120 kilobytes, before it
        // dies.
        if (kb <= 2500) return;
        // What was sent may still sit in socket buffers, and a dying client's
        // reset can discard it: die once the server has stored some of it.
        for (int round = 0; round < 200; ++round) {
          // The overload with an error code does not throw while the partial file is not there
          // yet. It then returns the largest value of its type, so the error has to be tested
          // before the size. The loop gives up after 200 rounds of 50 ms, 10 seconds.
          std::error_code error;
          const uintmax_t stored = fs::file_size(partialFile, error);
          if (!error && stored > 0) break;
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        _exit(0);  // dies as kill -9 would, in the middle of the big file
      };
      UploadSession session(view);
      Publish(session);
      // _exit skips destructors, so the child does not stop the server the parent still needs. The
      // code 1 tells the parent that the run ended without reaching the crash.
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The final name must stay free until the file is whole, so that visitors never get half of
    // it.
    EXPECT_FALSE(fs::exists(www + "media/big.bin"));
    // The server's session may still be writing what the dead client sent: it
    // is done when its transfer log records the broken transfer.
    for (int round = 0; round < 300 && server->TransferLog().find("big.bin.vlm-part") == std::string::npos; ++round)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Measured before the next run changes it: the resumed transfer is expected to carry the
    // file's size less this many bytes.
    const uintmax_t partial = fs::exists(partialFile) ? fs::file_size(partialFile) : 0;
    EXPECT_GT(partial, 0u);
    // Counts the files that arrived whole, leaving out the partial copy. With two finished files
    // and the partial one, 3 are found, 2 count as done, and the next run must list 7 - 2 = 5.
    const size_t before = FilesBelow(www).size() - 1;

    RecordingUploadView view;
    UploadSession session(view);
    EXPECT_EQ(Publish(session), 7 - static_cast<int>(before));
    const std::string log = Joined(session.log());
    EXPECT_EQ(session.counters().filesFailed, 0) << log;
    EXPECT_TRUE(ReadFileBytes(www + "media/big.bin") == big);
    EXPECT_FALSE(fs::exists(www + "media/big.bin.vlm-part"));
    EXPECT_FALSE(fs::exists(site.Folder() + "webupload.txt.sending"));
    EXPECT_EQ(FilesBelow(www).size(), 7u);
    EXPECT_EQ(SplitTextLines(site.Read("webupload.txt")).size(), 7u);
    const std::string transfers = server->TransferLog();
    if (kind.resumes) {
      // APPE without any STOR for this name means that the second run sent no byte of the first
      // part again; the server's transfer log confirms it with the size of the rest.
      EXPECT_NE(log.find("> APPE big.bin.vlm-part"), std::string::npos) << log;
      EXPECT_EQ(log.find("> STOR big.bin.vlm-part"), std::string::npos) << log;
      // The server received the partial copy once and then only its rest.
      EXPECT_NE(transfers.find(" " + std::to_string(big.size() - partial) + " "), std::string::npos) << transfers;
    } else {
      ExpectRefusedResumeSentWhole(log);
      EXPECT_NE(transfers.find(" " + std::to_string(big.size()) + " "), std::string::npos) << transfers;
    }
  }
}

TEST(UploadFtpTest, CancelStopsTheRun) {
  VLM_START_FTP_SERVER(server);
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  AimAt(*server, 0);
  const std::string big(2 * 1024 * 1024, 'b');
  site.WriteWeb("media/big.bin", big);
  const std::string www = server->Root() + "site/www/";
  {
    // A complete first run puts a whole big.bin on the server, so that the cancelled run has an
    // earlier copy it could damage.
    RecordingUploadView view;
    UploadSession session(view);
    EXPECT_EQ(Publish(session), 7);
  }
  // Touching the files makes the next run list them again with their contents unchanged, so 2
  // entries are expected.
  site.Touch("media/big.bin");
  site.Touch("index.html");
  RecordingUploadView view;
  UploadSession session(view);
  view.onProgress = [&](int kb, int) {
    // Cancel is called from within Upload, while the transfer is under way: 500 of 2048 kilobytes
    // is well inside the big file.
    if (kb > 500) session.Cancel();
  };
  EXPECT_EQ(Publish(session), 2);
  EXPECT_EQ(session.counters().filesSent, 1);  // index.html goes first
  // The file cut off by the cancel counts as failed, and unlike a lost session it must not be
  // retried.
  EXPECT_EQ(session.counters().filesFailed, 1);
  EXPECT_EQ(Joined(session.log()).find("Retrying..."), std::string::npos);
  // The new data goes to the temporary name, so the copy from the first run is still whole.
  EXPECT_TRUE(ReadFileBytes(www + "media/big.bin") == big);
  EXPECT_FALSE(fs::exists(site.Folder() + "webupload.txt.sending"));
}

// The session dropped mid-file: the file is sent again (resumed, or whole
// where the server refuses to resume) and the run completes.
TEST(UploadFtpTest, ALostSessionIsRetriedAndTheRunCompletes) {
  std::string big(2 * 1024 * 1024, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 11 % 251);
  for (const ServerKind& kind : kServerKinds) {
    SCOPED_TRACE(kind.name);
    VLM_START_FTP_SERVER(server, kind.options);
    PublishSite site;
    ASSERT_EQ(site.opened, kOpenOk);
    AimAt(*server, 0);
    site.WriteWeb("media/big.bin", big);
    const std::string www = server->Root() + "site/www/";
    RecordingUploadView view;
    bool killed = false;
    view.onProgress = [&](int kb, int) {
      // The flag makes this happen once; without it the retry would be cut off too when its
      // progress passes 1000 kilobytes.
      if (kb > 1000 && !killed) server->KillSessions(), killed = true;
    };
    UploadSession session(view);
    EXPECT_EQ(Publish(session), 7);
    const std::string log = Joined(session.log());
    EXPECT_TRUE(killed);
    // The retry belongs to the same run: all 7 files end up sent and none is counted as failed for
    // the lost session.
    EXPECT_NE(log.find("Retrying..."), std::string::npos) << log;
    EXPECT_EQ(session.counters().filesSent, 7) << log;
    EXPECT_EQ(session.counters().filesFailed, 0) << log;
    EXPECT_TRUE(ReadFileBytes(www + "media/big.bin") == big);
    EXPECT_FALSE(fs::exists(www + "media/big.bin.vlm-part"));
    EXPECT_FALSE(fs::exists(site.Folder() + "webupload.txt.sending"));
    // The dropped session may have stored nothing yet: then there was nothing to resume.
    if (!kind.resumes && log.find("> APPE") != std::string::npos) ExpectRefusedResumeSentWhole(log);
  }
}

// A full disk (a quota, or a disk that really fills up under each kind of
// server) and a server gone: no file tried after it, every file left counted
// as not sent, the user told why (in the server's words where it could say
// them), no partial copy left, and nothing recorded as sent that the server
// lacks. A file far larger than the room left makes the server close the
// data connection before its reply can be read: one more try shows that it
// takes no more.
TEST(UploadFtpTest, AServerThatCannotTakeMoreEndsTheRunAtOnce) {
  // The room is set against pages of 10000 bytes: a quota of 25000 takes two at most, since a
  // third would need 30000, and a disk of 48 * 1024 = 49152 takes four at most.
  struct Case {
    const char* name;
    FtpServerOptions options;
    bool serverDies;
    // A piece of the message the user must see: the server's own reply where it could be read,
    // otherwise the session's account of where the data stopped.
    const char* said;
    // Size of p0.bin alone. The large cases use 24 << 20, which is 25165824 bytes, several hundred
    // times the room on the disk.
    size_t firstPageBytes = 10000;
  } cases[] = {
      {"quota", {.uploadQuotaBytes = 25000}, false, "552 Transfer aborted. Disk quota exceeded"},
      {"server gone", {}, true, "the connection to the server was lost"},
      // Last: a machine that cannot mount the small disk skips the rest.
      {"proftpd, full disk", {.diskBytes = 48 * 1024}, false, "452 Transfer aborted. No space left on device"},
      {"proftpd as shipped, full disk",
       {.shippedConfig = true, .diskBytes = 48 * 1024},
       false,
       "452 Transfer aborted. No space left on device"},
      // The server closes the data connection before its reply can be read,
      // and the stock proftpd refuses the retry's resume: sent whole, it
      // stops where the first try stopped.
      {"proftpd as shipped, full disk, a large file",
       {.shippedConfig = true, .diskBytes = 48 * 1024},
       false,
       " bytes of pages/p0.bin: its disk or quota may be full",
       24 << 20},
      {"vsftpd, full disk", {.vsftpd = true, .diskBytes = 48 * 1024}, false, "451 Failure writing to local file."},
      {"vsftpd, full disk, a large file",
       {.vsftpd = true, .diskBytes = 48 * 1024},
       false,
       " bytes of pages/p0.bin: its disk or quota may be full",
       24 << 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VLM_START_FTP_SERVER(server, c.options);
    PublishSite site;
    ASSERT_EQ(site.opened, kOpenOk);
    AimAt(*server, 0);
    // Eight pages and the site's own six files make 14 entries, more than any of these servers
    // takes, so there are files left to count as not sent.
    for (int i = 0; i < 8; ++i)
      site.WriteWeb("pages/p" + std::to_string(i) + ".bin", std::string(i == 0 ? c.firstPageBytes : 10000, 'p'));
    const std::string www = server->Root() + "site/www/";
    RecordingUploadView view;
    if (c.serverDies)
      view.onUploaded = [&](int sent) {
        // Destroys the server after the sixth file. The pointer is null from here on, and the code
        // below must not use it in this case.
        if (sent == 6) server.reset();
      };
    UploadSession session(view);
    const int listed = Publish(session);
    const std::string log = Joined(session.log());
    // Every listed file ends in one of the two counters, including those that were never tried.
    EXPECT_EQ(session.counters().filesSent + session.counters().filesFailed, listed) << log;
    // More than two failures show that the files left over are counted, not just the one that met
    // the limit.
    EXPECT_GT(session.counters().filesFailed, 2) << log;
    EXPECT_EQ(view.panels[kPanelFailed],
              "Failed:" + std::string(4, ' ') + std::to_string(session.counters().filesFailed));
    EXPECT_TRUE(site.box.messages.Contains(c.said)) << log;
    EXPECT_FALSE(fs::exists(site.Folder() + "webupload.txt.sending"));
    // The checks that follow read the server's logs and files and call through the pointer, which
    // is null by now in this case.
    if (c.serverDies) continue;
    EXPECT_TRUE(site.box.messages.Contains("the server stopped taking data at ")) << log;
    EXPECT_TRUE(site.box.messages.Contains("its disk or quota may be full; it said: ")) << log;
    // A refused resume may happen on the way, but it must not be given to the user as the reason
    // in place of the full disk.
    EXPECT_FALSE(site.box.messages.Contains("Append/Restart")) << log;
    const std::string commands = server->CommandLog();
    // Adds up STOR and APPE commands, one for each try at a file. With small files the bounds
    // below meet at one more than the files sent: the single try that was refused, and nothing
    // after it.
    size_t stores = 0;
    for (size_t at = 0; (at = commands.find("STOR ", at)) != std::string::npos; ++at) ++stores;
    for (size_t at = 0; (at = commands.find("APPE ", at)) != std::string::npos; ++at) ++stores;
    const bool large = c.firstPageBytes > 10000;
    EXPECT_GE(stores, static_cast<size_t>(session.counters().filesSent) + 1) << commands;
    // A large file: its first try, the retry, and the retry sent whole where the resume was refused.
    EXPECT_LE(stores, static_cast<size_t>(session.counters().filesSent) + (large ? 3 : 1)) << commands;
    if (!large) {
      EXPECT_EQ(log.find("Retrying..."), std::string::npos) << log;
    }
    // The copy cut short has to be deleted from the server, where it would go on taking up the
    // little room there is.
    EXPECT_NE(commands.find("DELE p"), std::string::npos) << commands;
    for (const std::string& file : FilesBelow(www)) EXPECT_FALSE(file.ends_with(".vlm-part")) << file;
    // Every file the history or the server list names is on the server whole.
    for (const char* list : {"webupload.txt", "onserver.txt"}) {
      for (const std::string& line : SplitTextLines(site.Read(list))) {
        // A line without a bar is taken whole: find then returns npos, and substr stops at the end
        // of the line. So one loop serves both lists.
        const std::string path = line.substr(0, line.find('|'));
        const std::string local = ReadFileBytes(site.Web() + path);
        const bool text = path.ends_with(".html") || path.ends_with(".css");
        EXPECT_EQ(ReadFileBytes(www + path), text ? server->TextAsStored(local) : local) << list << ": " << path;
      }
    }
  }
}

TEST(UploadFtpTest, TheAccountTestTellsWhatIsWrong) {
  VLM_START_FTP_SERVER(server);
  // Builds the account anew for each case. The certificate is handed over only where trust is set,
  // so the same server can be tried as trusted and as unknown.
  const auto check = [&](const std::string& password, const std::string& folder, int sslType, bool trust) {
    FtpAccountCheck account;
    account.host = "127.0.0.1:" + std::to_string(server->port());
    account.user = server->user();
    account.password = password;
    account.remoteFolder = folder;
    account.firstFolder = "public_html";
    account.sslType = sslType;
    if (trust) account.caFile = server->CertificateFile();
    return TestFtpAccount(account);
  };
  struct Case {
    const char* name;
    std::string password, folder;
    int sslType;
    bool trust;
    // The exact error expected, empty for success. A refused certificate and a wrong password give
    // the same short text; the log is printed when a case fails.
    std::string error;
  } cases[] = {
      {"plain", server->password(), "/public_html/site", 0, false, ""},
      {"explicit TLS", server->password(), "/public_html/site", 1, true, ""},
      {"untrusted", server->password(), "", 1, false, "Connection failed"},
      {"wrong password", "nope", "", 0, false, "Connection failed"},
      {"missing folder", server->password(), "/www/site", 0, false, "No such directory: /www"},
  };
  for (const Case& c : cases) {
    const FtpAccountCheckResult result = check(c.password, c.folder, c.sslType, c.trust);
    EXPECT_EQ(result.error, c.error) << c.name << "\n" << result.log;
    EXPECT_EQ(result.log.find(server->password()), std::string::npos) << c.name;
  }
  // A successful check leaves the remote folder on the server, while the path that starts at a
  // missing /www fails without creating anything.
  EXPECT_TRUE(fs::is_directory(server->Root() + "public_html/site"));
  EXPECT_FALSE(fs::exists(server->Root() + "www"));
}

TEST(UploadFtpTest, RefusalsFailTheirFilesAlone) {
  // Two limits that each hit one file: huge.bin has 200000 bytes where 100 Kb are allowed, and
  // nothing may be written below locked. That accounts for the two failures expected.
  VLM_START_FTP_SERVER(server, FtpServerOptions{false,
                                                "MaxStoreFileSize 100 Kb\n<Directory ~/site/www/locked>\n"
                                                "<Limit WRITE>\nDenyAll\n</Limit>\n</Directory>"});
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  AimAt(*server, 0);
  fs::create_directories(server->Root() + "site/www/locked");
  // Made directly on the server's disk, because the stream that writes the data file below does
  // not create folders.
  fs::create_directories(server->Root() + "site/www/vlm_data");
  testing::TempFolder unused;
  // The server has its own version of a data file. The upload must neither overwrite it nor bring
  // its contents into the local copy; both sides are compared afterwards.
  std::ofstream(server->Root() + "site/www/vlm_data/1.vlm.php") << "server data";
  site.WriteWeb("locked/a.html", "locked");
  site.WriteWeb("huge.bin", std::string(200000, 'h'));
  site.WriteWeb("7.xml", "<x/>");
  const std::string localData = ReadFileBytes(site.Web() + "vlm_data/1.vlm.php");
  RecordingUploadView view;
  UploadSession session(view);
  Publish(session);
  EXPECT_EQ(session.counters().filesFailed, 2) << Joined(session.log());
  const std::string www = server->Root() + "site/www/";
  EXPECT_FALSE(fs::exists(www + "locked/a.html"));
  EXPECT_FALSE(fs::exists(www + "huge.bin"));
  EXPECT_TRUE(fs::exists(www + "index.html"));
  EXPECT_EQ(ReadFileBytes(www + "vlm_data/1.vlm.php"), "server data");
  EXPECT_EQ(ReadFileBytes(site.Web() + "vlm_data/1.vlm.php"), localData);
  // The uploaded 7.xml must be readable and writable for owner, group and others, with no execute
  // bit: mode 0666.
  EXPECT_EQ(fs::status(www + "7.xml").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                fs::perms::others_read | fs::perms::others_write);
  const std::string history = site.Read("webupload.txt");
  EXPECT_EQ(history.find("huge.bin"), std::string::npos);
  EXPECT_EQ(history.find("locked/a.html"), std::string::npos);
}

TEST(UploadFtpTest, MirrorsGetTheirOwnSitemapAndTheCleanUpRemovesOrphans) {
  VLM_START_FTP_SERVER(server);
  VLM_START_FTP_SERVER(mirror);
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  AimAt(*server, 0);
  WebIni()->COMPANYURL = "http://main.test";
  const std::string sitemap = "<urlset><url><loc>http://main.test/a.html</loc></url></urlset>";
  site.WriteWeb("sitemap.xml", sitemap);
  site.WriteWeb("editor/assets/p.png", "picture");
  // Kept to show that the mirror's version is made without touching the local sitemap; a new time
  // could make the next run send it again.
  const auto sitemapTime = fs::last_write_time(site.Web() + "sitemap.xml");
  // The first section names the mirror and the section m1 holds its settings. The name also starts
  // the mirror's own records, m1webupload.txt and m1onserver.txt.
  const std::string mirrors =
      "[MIRRORS]\r\nm1\r\n[END]\r\n[m1]\r\nFTPHOST=127.0.0.1:" + std::to_string(mirror->port()) +
      "\r\nFTPHOSTSUBDIR=m\r\nFTPPASSIVE=TRUE\r\nFTPUSERID=" + mirror->user() +
      "\r\nFTPUSERPWD=" + Stored(mirror->password()) + "\r\nFTPINCLUDE=TRUE\r\nSITEURL=http://m1.test\r\n[END]\r\n";
  {
    RecordingUploadView view;
    UploadSession session(view);
    session.mirrorsText = mirrors;
    Publish(session);
  }
  // The mirror's sitemap has the address from SITEURL where the main one has COMPANYURL; the rest
  // of the text is the same.
  EXPECT_EQ(ReadFileBytes(mirror->Root() + "m/sitemap.xml"),
            "<urlset><url><loc>http://m1.test/a.html</loc></url></urlset>");
  EXPECT_EQ(ReadFileBytes(server->Root() + "site/www/sitemap.xml"), sitemap);
  EXPECT_EQ(ReadFileBytes(site.Web() + "sitemap.xml"), sitemap);
  EXPECT_EQ(fs::last_write_time(site.Web() + "sitemap.xml"), sitemapTime);
  EXPECT_NE(site.Read("m1webupload.txt").find("img/x.png|"), std::string::npos);
  EXPECT_TRUE(fs::exists(mirror->Root() + "m/img/x.png"));
  // Folders made for the editors' assets get the folder mode; others keep the server's.
  const auto mode = [](const std::string& folder) { return fs::status(folder).permissions() & fs::perms::all; };
  EXPECT_EQ(mode(server->Root() + "site/www/editor"), fs::perms::all);
  EXPECT_EQ(mode(server->Root() + "site/www/editor/assets"), fs::perms::all);
  EXPECT_NE(mode(server->Root() + "site/www/img"), fs::perms::all);

  // Makes img/x.png an orphan on both servers. It is the only file in img, so that folder has to
  // go with it.
  fs::remove(site.Web() + "img/x.png");
  std::string onServer = site.Read("onserver.txt");
  // Two entries that must not turn into commands: one climbs out of the site's folder, the other
  // has a bare CR inside a name, with index.html after it.
  SaveTextFile(site.Folder() + "onserver.txt", onServer + "../../x\r\nbad\rindex.html\r\n");
  RecordingUploadView view;
  UploadSession session(view);
  session.mirrorsText = mirrors;
  // Has to be set before the run, like the mirrors' text, since the clean-up takes place within
  // Upload.
  session.cleanUpOrphans = true;
  Publish(session);
  EXPECT_FALSE(fs::exists(server->Root() + "site/www/img"));  // emptied by the clean-up, so removed
  EXPECT_TRUE(fs::exists(server->Root() + "site/www/css/y.css"));
  EXPECT_FALSE(fs::exists(mirror->Root() + "m/img/x.png"));
  EXPECT_TRUE(fs::exists(server->Root() + "site/www/index.html"));
  EXPECT_EQ(site.Read("onserver.txt").find("img/x.png"), std::string::npos);
  EXPECT_EQ(site.Read("m1onserver.txt").find("img/x.png"), std::string::npos);
  const std::string commands = server->CommandLog();
  // No command may end in the x of the climbing entry, and the part after the CR must not be
  // deleted as a file of its own.
  EXPECT_EQ(commands.find("x\n"), std::string::npos);
  EXPECT_EQ(commands.find("DELE index.html"), std::string::npos);
}

TEST(UploadFtpTest, BothTargetsGetTheSiteAndTheTargetChoiceStays) {
  VLM_START_FTP_SERVER(server);
  PublishSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  AimAt(*server, 0);
  RecordingUploadView view;
  UploadSession session(view);
  // Publish is not used here because UploadToBothTargets runs the uploads itself; it is given a
  // session that is prepared but not yet run.
  session.PrepareTarget("", "", false);
  EXPECT_TRUE(UploadToBothTargets(session)) << Joined(session.log());
  // Serving the folder as well must not leave the project switched to it, or the next plain upload
  // would go there instead of to the server.
  EXPECT_FALSE(WebIni()->UPLOADTODIR);
  EXPECT_EQ(FilesBelow(server->Root() + "site/www/").size(), 6u);
  EXPECT_EQ(FilesBelow(site.TargetDir()).size(), 6u);
}

}  // namespace
}  // namespace vlm
