/*
 * Tries an FTP account with the values typed into the dialog, and removes the file such a try
 * leaves behind. Both entry points build the account, file name and folder through the same
 * helpers, so the removal looks exactly where the test stored. Each call opens its own connection,
 * gathers the protocol lines in the result's log, and disconnects before returning once it has
 * connected. RemoveTestFile must therefore be given the same fields as the test before it.
 */
#include "publishing/core/ftp/ftp_account_check.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/net/ftp_client.h"
#include "publishing/core/ftp/ftp_target.h"

namespace vlm {
namespace {

constexpr long kTestTimeoutSeconds = 10;

// Gives the folder's first name without slashes: "/www/site/" gives "www", and a text of slashes
// alone gives "". With no later slash the length is cut at the end of the text.
std::string FirstSegment(const std::string& folder) {
  const size_t start = folder.find_first_not_of('/');
  if (start == std::string::npos) return {};
  return folder.substr(start, folder.find('/', start) - start);
}

net::FtpAccount CheckAccount(const FtpAccountCheck& check) {
  net::FtpAccount account;
  SplitFtpHost(check.host, account.host, account.port);
  account.user = Trim(check.user);
  // The password is taken as typed, unlike the user name, since spaces at its ends may belong to
  // it.
  account.password = check.password;
  account.passive = check.passive;
  account.protectData = check.pbsz;
  account.security = FtpSecurityOf(check.sslType);
  account.caFile = Trim(check.caFile);
  return account;
}

std::string TestFileName(const FtpAccountCheck& check) { return check.databaseTest ? "mysql.php" : "i.html"; }

// The folder already ends with "/" when not empty, so "site" gives "site/vlm_data/" for the
// database test.
std::string TestFileFolder(const FtpAccountCheck& check) {
  return FtpRemoteFolder(check.remoteFolder) + (check.databaseTest ? "vlm_data/" : "");
}

}  // namespace

FtpAccountCheckResult TestFtpAccount(const FtpAccountCheck& check) {
  FtpAccountCheckResult result;
  // The client keeps this sink, which writes into result; result is declared before the client and
  // so outlives it.
  const auto log = [&](const std::string& line) { result.log += line + "\r\n"; };
  const net::FtpAccount account = CheckAccount(check);
  const std::string folder = FtpRemoteFolder(check.remoteFolder);

  net::FtpClient client;
  client.SetLineSink(log);
  client.SetAccount(account);
  log("Connecting to: " + account.host + " as user " + account.user);
  const net::FtpReply connected = client.Connect();
  if (!connected.ok()) {
    result.error = connected.failure == net::FtpFailure::kUnreachable ? "Server offline or server name wrong!"
                                                                      : "Connection failed";
    return result;
  }
  log("Connected");
  // The first attempt creates nothing. Creation is tried only when the folder's first name equals
  // firstFolder, so a mistyped folder is reported rather than made on the server.
  if (!folder.empty() && !client.EnterFolder(folder, false).ok()) {
    const std::string first = FirstSegment(folder);
    if (first != Trim(check.firstFolder))
      result.error = "No such directory: " + (folder.front() == '/' ? "/" : std::string()) + first;
    else if (!client.EnterFolder(folder, true).ok())
      result.error = "Cannot create directory " + folder;
  }
  if (result.error.empty() || client.Connected()) {
    // The short limit is set after login and the folder walk, so it covers the store alone;
    // RemoveTestFile sets it before connecting.
    client.SetTimeout(kTestTimeoutSeconds);
    net::FtpPut put;
    put.folder = TestFileFolder(check);
    put.name = TestFileName(check);
    put.localFile =
        !check.localFile.empty()
            ? check.localFile
            : ProgramFolder() + (check.databaseTest ? "temp/mysql.php" : "webtemplates/___shared/images/i.html");
    put.ascii = true;
    if (IsFile(put.localFile) && result.error.empty()) {
      const net::FtpReply stored = client.Put(put);
      if (!stored.ok()) log(stored.error);
    }
  }
  client.Disconnect();
  return result;
}

FtpAccountCheckResult RemoveTestFile(const FtpAccountCheck& check) {
  FtpAccountCheckResult result;
  net::FtpClient client;
  client.SetLineSink([&](const std::string& line) { result.log += line + "\r\n"; });
  client.SetAccount(CheckAccount(check));
  client.SetTimeout(kTestTimeoutSeconds);
  net::FtpReply reply = client.Connect();
  // The delete runs only after a successful login, so reply holds whichever step failed first and
  // the error below describes that one.
  if (reply.ok()) reply = client.Commands(TestFileFolder(check), {"DELE " + TestFileName(check)});
  if (!reply.ok()) result.error = reply.error.empty() ? "Cannot delete " + TestFileName(check) : reply.error;
  client.Disconnect();
  return result;
}

}  // namespace vlm
