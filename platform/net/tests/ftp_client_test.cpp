// The FTP layer against proftpd on 127.0.0.1: plain, explicit and implicit
// TLS, the certificate check, stores with rename and append, text in the
// network form, and the masked protocol log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ftp_client.h"
#include "platform/testing/ftp_server.h"
#include "platform/testing/php_server.h"

namespace vlm::net {
namespace {

using vlm::testing::FtpServer;
using vlm::testing::FtpServerOptions;
using vlm::testing::ReadFileBytes;
using vlm::testing::TempFolder;

// Without trust no CA file is named, which is what makes the TLS connects of the certificate test
// fail. Data protection is asked for with every security except plain.
FtpAccount AccountOf(const FtpServer& server, FtpSecurity security, bool trust) {
  FtpAccount account;
  account.host = "127.0.0.1";
  account.port = server.port();
  account.user = server.user();
  account.password = server.password();
  account.security = security;
  account.protectData = security != FtpSecurity::kPlain;
  if (trust) account.caFile = server.CertificateFile();
  return account;
}

// An offset of 0 sends the whole file. A larger one skips that many bytes of the local file and
// appends the rest to the stored copy.
FtpPut Store(const std::string& folder, const std::string& name, const std::string& file, std::int64_t offset = 0) {
  FtpPut put;
  put.folder = folder;
  put.name = name;
  put.localFile = file;
  put.offset = offset;
  return put;
}

// Makes one text of the captured protocol, so that a test can search it as a whole or print it
// with a failed expectation.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The mask has one star per password character, whatever the case of the command and the spaces
// around the password: "pass  s3cret " becomes PASS and six stars. The command must be a word of
// its own, so BYPASS stays as it is, and so does a server reply.
TEST(FtpClientTest, MasksThePasswordOfAPassCommand) {
  EXPECT_EQ(MaskPasswordLine("PASS abc"), "PASS ***");
  EXPECT_EQ(MaskPasswordLine("> pass  s3cret "), "> PASS ******");
  EXPECT_EQ(MaskPasswordLine("< 230 User logged in"), "< 230 User logged in");
  EXPECT_EQ(MaskPasswordLine("> BYPASS x"), "> BYPASS x");
  // A line break inside a name would end the FTP command early and send the remainder, here "DELE
  // b", as a command of its own.
  EXPECT_FALSE(IsSendableFtpName("a\r\nDELE b"));
  // The explicit length keeps the NUL inside the string; built from the bare literal it would end
  // after "a" and test nothing.
  EXPECT_FALSE(IsSendableFtpName(std::string("a\0b", 3)));
  // The literal is split because a hex escape takes in every hex digit that follows: the "b" and
  // "e" of "ber" would otherwise become part of \x9C.
  EXPECT_TRUE(
      IsSendableFtpName("\xC3\x9C"
                        "ber uns.html"));
}

TEST(FtpClientTest, StoresRenamesAndAppendsOverEverySecurity) {
  struct Case {
    const char* name;
    FtpSecurity security;
    bool implicit;
  } cases[] = {
      {"plain", FtpSecurity::kPlain, false},
      {"explicit TLS", FtpSecurity::kExplicitTls, false},
      {"explicit SSL", FtpSecurity::kExplicitSsl, false},
      {"implicit TLS", FtpSecurity::kImplicitTls, true},
  };
  TempFolder local;
  // The local file is these 300000 bytes plus "tail", 300004 in all. The content alone later
  // serves as the shorter copy, so a correct resume has just four bytes left to send.
  const std::string content(300000, 'x');
  const std::string file = local.Write("big.bin", content + "tail");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VLM_START_FTP_SERVER(server, FtpServerOptions{c.implicit, ""});
    FtpClient client;
    std::vector<std::string> lines;
    client.SetLineSink([&](const std::string& line) { lines.push_back(line); });
    client.SetAccount(AccountOf(*server, c.security, true));
    ASSERT_TRUE(client.Connect().ok()) << Joined(lines);
    EXPECT_TRUE(client.Connected());
    FtpPut put = Store("/site/www/", "big.bin.part", file);
    // These commands follow the transfer, so the final name appears only after the upload has gone
    // through. RNFR names the source and has to come directly before RNTO.
    put.afterwards = {"RNFR big.bin.part", "RNTO big.bin"};
    std::int64_t last = 0;
    // The comma expression records the latest count and still returns true. After the transfer the
    // last count must equal the full file length.
    put.progress = [&](std::int64_t bytes) { return (last = bytes), true; };
    ASSERT_TRUE(client.Put(put).ok()) << Joined(lines);
    EXPECT_EQ(last, static_cast<std::int64_t>(content.size() + 4));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both 300000-byte strings.
    EXPECT_TRUE(ReadFileBytes(server->Root() + "site/www/big.bin") == content + "tail");
    EXPECT_FALSE(std::filesystem::exists(server->Root() + "site/www/big.bin.part"));
    // The stored copy's facts, read by the size check, are the renamed file's.
    const std::string stored = client.storedFacts();
    // The fact is looked up here as SIZE and below as size in the same stored text, so the lookup
    // must ignore case.
    EXPECT_EQ(FtpFact(stored, "SIZE"), std::to_string(content.size() + 4)) << stored;
    std::string facts;
    ASSERT_TRUE(client.Facts("/site/www/", "big.bin", facts).ok()) << Joined(lines);
    // Equal values from both sources, the unique identifier included, show that the facts kept
    // from the upload describe the very file now found under the final name.
    for (const char* fact : {"size", "modify", "unique"}) {
      EXPECT_FALSE(FtpFact(facts, fact).empty()) << fact << " in " << facts;
      EXPECT_EQ(FtpFact(facts, fact), FtpFact(stored, fact)) << fact;
    }
    // The string still holds the facts of big.bin from the call before, so its being empty
    // afterwards proves that a refused lookup clears it.
    EXPECT_EQ(client.Facts("/site/www/", "none.bin", facts).failure, FtpFailure::kRefused);
    EXPECT_TRUE(facts.empty());

    // Appending the rest of a shorter copy.
    local.Write("part.bin", content);
    FtpPut first = Store("/site/www/", "r.bin", local / "part.bin");
    ASSERT_TRUE(client.Put(first).ok());
    std::int64_t size = 0;
    ASSERT_TRUE(client.Size("/site/www/", "r.bin", size).ok());
    EXPECT_EQ(size, static_cast<std::int64_t>(content.size()));
    // The offset is the size the server itself reported, 300000, as a caller resuming an upload
    // would use it.
    FtpPut rest = Store("/site/www/", "r.bin", file, size);
    ASSERT_TRUE(client.Put(rest).ok()) << Joined(lines);
    // Sending the whole file again by APPE would give 600004 bytes instead of 300004, so the
    // length alone tells whether the offset was honoured.
    EXPECT_EQ(ReadFileBytes(server->Root() + "site/www/r.bin").size(), content.size() + 4);
    EXPECT_NE(Joined(lines).find("> APPE r.bin"), std::string::npos);
    EXPECT_EQ(client.Size("/site/www/", "none.bin", size).failure, FtpFailure::kRefused);

    client.Disconnect();
    // Joined only after the disconnect, so that the search for the password covers the closing
    // exchange as well.
    const std::string log = Joined(lines);
    EXPECT_EQ(log.find(server->password()), std::string::npos);
    EXPECT_NE(log.find("> PASS " + std::string(server->password().size(), '*')), std::string::npos);
  }
}

// proftpd as Debian ships it does not let uploads resume: the refusal of
// the APPE itself is told from a failure to store, and nothing went out.
TEST(FtpClientTest, ARefusedResumeIsToldApartFromAFullDisk) {
  VLM_START_FTP_SERVER(server, FtpServerOptions{.shippedConfig = true});
  TempFolder local;
  const std::string content(200000, 'r');
  // The partial copy is a true beginning of the whole file, so resuming at 50000 would be a valid
  // request; only the server's configuration stands against it.
  local.Write("part.bin", content.substr(0, 50000));
  const std::string file = local.Write("whole.bin", content);
  FtpClient client;
  std::vector<std::string> lines;
  client.SetLineSink([&](const std::string& line) { lines.push_back(line); });
  client.SetAccount(AccountOf(*server, FtpSecurity::kPlain, false));
  ASSERT_TRUE(client.Connect().ok()) << Joined(lines);
  ASSERT_TRUE(client.Put(Store("/site/", "r.bin", local / "part.bin")).ok()) << Joined(lines);
  const FtpReply refused = client.Put(Store("/site/", "r.bin", file, 50000));
  EXPECT_EQ(refused.failure, FtpFailure::kResumeRefused) << Joined(lines);
  // Code 451 also stands for a failed write, as the table of replies further down shows, so the
  // failure kind is checked apart from the code.
  EXPECT_EQ(refused.code, 451);
  // The refused append must leave the partial file at its old length.
  EXPECT_EQ(ReadFileBytes(server->Root() + "site/r.bin").size(), 50000u);
  // The same connection has to remain usable after the refusal. With offset 0 the file is
  // replaced, giving 200000 bytes and not 250000.
  ASSERT_TRUE(client.Put(Store("/site/", "r.bin", file)).ok()) << Joined(lines);
  EXPECT_TRUE(ReadFileBytes(server->Root() + "site/r.bin") == content);
}

TEST(FtpClientTest, TextGoesOutWithNetworkLineEndsAcrossPieces) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::string sent;
  } cases[] = {
      {"CRLF lines stay", {"a\r\nb\r\n"}, "a\r\nb\r\n"},
      {"LF lines get CR", {"a\nb\n"}, "a\r\nb\r\n"},
      {"a lone CR stays", {"a\rb\r"}, "a\rb\r"},
      {"CR before CRLF", {"a\r\r\n"}, "a\r\r\n"},
      {"CRLF split between pieces", {"a\r", "\nb"}, "a\r\nb"},
      {"LF opening a piece after text", {"a", "\n"}, "a\r\n"},
      {"an empty piece", {"a\r", "", "\n"}, "a\r\n"},
  };
  for (const Case& c : cases) {
    std::string sent;
    // Carries over whether the previous piece ended in CR. For "a\r" followed by "\nb" it stops
    // the LF from getting a second CR, and an empty piece in between must leave it unchanged.
    bool lastWasCr = false;
    for (const std::string& piece : c.pieces) {
      // In the worst case every byte is an LF that grows to CRLF, so the output needs twice the
      // input's room. The returned length then cuts off the unused filler.
      std::string out(2 * piece.size(), '?');
      out.resize(ToNetworkLineEnds(piece.data(), piece.size(), out.data(), lastWasCr));
      sent += out;
    }
    EXPECT_EQ(sent, c.sent) << c.name;
  }
}

// A refused resume is worded with the codes of a full disk; it is told
// apart by what it names.
TEST(FtpClientTest, TellsAServerThatCannotWriteFromAnUnwelcomeFileOrARefusedResume) {
  // The code alone does not decide: 552 with an exceeded quota means not stored, while 552 with
  // "File too large" does not, and 550 with "No space" in its text is no full disk either.
  struct Case {
    long code;
    const char* text;
    bool notStored;
    // Independent of the flag above: the 451 reply about Append/Restart sets both, so a caller
    // that sees "not stored" must still ask whether the resume was refused. Rows that leave it out
    // expect false.
    bool resumeRefused = false;
  } cases[] = {
      {452, "452 Transfer aborted. No space left on device", true},
      {552, "552 Transfer aborted. Disk quota exceeded", true},
      {552, "552 Exceeded storage allocation", true},
      {451, "451 Failure writing to local file.", true},
      {451, "451 Transfer aborted. Input/output error", true},
      {552, "552 Transfer aborted. File too large", false},
      {552, "552 File size limit exceeded", false},
      {550, "550 No space for names like this", false},
      {553, "553 Could not create file.", false},
      {451, "451 big05.bin.vlm-part: Append/Restart not permitted, try again", true, true},
      {504, "504 RESTART not supported for STOR", false, true},
      {550, "550 APPE: Permission denied, append not allowed", false, true},
      {502, "502 Command not implemented.", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaysNotStored(c.code, c.text), c.notStored) << c.text;
    EXPECT_EQ(SaysResumeRefused(c.code, c.text), c.resumeRefused) << c.text;
  }
}

// Text as sent in TYPE A, and as a server that turns CRLF into LF keeps it;
// a binary file after it must still arrive untouched.
TEST(FtpClientTest, TextArrivesWholeOnServersThatKeepOrTranslateIt) {
  TempFolder local;
  // Holds each kind of line end: CRLF, a bare LF, a lone CR and a CR before CRLF.
  const std::string text = local.Write("t.html", "a\r\nb\nc\rd\r\r\n" + std::string(70000, 'x') + "\n");
  // The length of 5 is needed because the literal contains a NUL. Any line end conversion left on
  // from the text upload would alter these bytes.
  const std::string binary = std::string("\r\n\0\n\r", 5) + std::string(100000, 'y');
  const std::string binaryFile = local.Write("b.bin", binary);
  const std::string network = "a\r\nb\r\nc\rd\r\r\n" + std::string(70000, 'x') + "\r\n";
  // The server's translation undoes CRLF pairs only: "d\r\r\n" becomes "d\r\n" and the lone CR
  // after "c" survives.
  const std::string lfLines = "a\nb\nc\rd\r\n" + std::string(70000, 'x') + "\n";
  for (const bool asSent : {true, false}) {
    SCOPED_TRACE(asSent ? "stored as sent" : "stored with LF lines");
    FtpServerOptions options;
    options.asciiAsSent = asSent;
    VLM_START_FTP_SERVER(server, options);
    FtpClient client;
    std::vector<std::string> lines;
    client.SetLineSink([&](const std::string& line) { lines.push_back(line); });
    client.SetAccount(AccountOf(*server, FtpSecurity::kPlain, false));
    ASSERT_TRUE(client.Connect().ok()) << Joined(lines);
    FtpPut put = Store("", "t.html", text, 5);  // an offset means nothing to a text file
    put.ascii = true;
    ASSERT_TRUE(client.Put(put).ok()) << Joined(lines);
    EXPECT_TRUE(ReadFileBytes(server->Root() + "t.html") == (asSent ? network : lfLines));
    ASSERT_TRUE(client.Put(Store("", "b.bin", binaryFile)).ok()) << Joined(lines);
    EXPECT_TRUE(ReadFileBytes(server->Root() + "b.bin") == binary);
    // The text upload was given offset 5, so a missing APPE shows that the offset was dropped and
    // the file sent whole.
    EXPECT_EQ(Joined(lines).find("APPE"), std::string::npos);
  }
}

// No CA file is set, so the connect must end at the certificate. One server takes both attempts,
// and its log must not show even the USER command, which means that no account data was sent.
TEST(FtpClientTest, RefusesAnUntrustedCertificateBeforeTheLogin) {
  VLM_START_FTP_SERVER(server);
  for (FtpSecurity security : {FtpSecurity::kExplicitTls, FtpSecurity::kExplicitSsl}) {
    FtpClient client;
    client.SetAccount(AccountOf(*server, security, false));
    EXPECT_EQ(client.Connect().failure, FtpFailure::kSecurity);
  }
  EXPECT_EQ(server->CommandLog().find("USER"), std::string::npos) << server->CommandLog();
}

// One client is used for both failures, so a second SetAccount must take effect at the next
// Connect. The password is still wrong in the second attempt, yet the closed port has to be what
// is reported.
TEST(FtpClientTest, TellsRefusedLoginsFromUnreachableHosts) {
  VLM_START_FTP_SERVER(server);
  FtpClient client;
  FtpAccount account = AccountOf(*server, FtpSecurity::kPlain, false);
  account.password = "wrong";
  client.SetAccount(account);
  EXPECT_EQ(client.Connect().failure, FtpFailure::kLoginDenied);
  account.port = vlm::testing::FreeLocalPort();
  client.SetAccount(account);
  EXPECT_EQ(client.Connect().failure, FtpFailure::kUnreachable);
}

}  // namespace
}  // namespace vlm::net
