/*
 * Checks protect and reveal against real key files, with XDG_CONFIG_HOME pointed into a temporary
 * folder for each test. The cases cover the round trip, the key's file modes, unprotected values,
 * and the ways in which a value or the key can be damaged or absent.
 */
#include "platform/secrets/secrets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_folder.h"

namespace vlm::secrets {
namespace {

using vlm::testing::TempFolder;

// Keeps only the permission bits; -1 for a missing path matches no expected mode.
int ModeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// The order of the members matters: configHome_ is built from config_.path(), so config_ must be
// declared first.
class SecretsTest : public ::testing::Test {
 protected:
  TempFolder config_;
  vlm::testing::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.path() + "cfg"};
};

// Moves each character down by one, so "bcd" becomes "abc".
std::string Shifted(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c - 1);
  return out;
}

TEST_F(SecretsTest, ProtectedPasswordReadsBackAndKeyIsPrivate) {
  std::string stored = protect("s3cret pass");
  EXPECT_TRUE(stored.starts_with("ENC1:"));
  EXPECT_EQ(stored.find("s3cret"), std::string::npos);
  EXPECT_EQ(reveal(stored, nullptr), "s3cret pass");
  EXPECT_NE(protect("s3cret pass"), stored) << "each protect takes a fresh nonce";

  EXPECT_EQ(KeyFilePath(), config_.path() + "cfg/vellomar/key");
  EXPECT_EQ(ModeOf(KeyFilePath()), 0600);
  EXPECT_EQ(ModeOf(config_.path() + "cfg/vellomar"), 0700);
  EXPECT_EQ(config_.Read("cfg/vellomar/key").size(), 32u);
}

TEST_F(SecretsTest, EmptyPasswordStaysEmptyAndMakesNoKey) {
  EXPECT_EQ(protect(""), "");
  EXPECT_FALSE(config_.Exists("cfg/vellomar/key"));
}

TEST_F(SecretsTest, UnprotectedValuesFollowTheirLegacyForm) {
  EXPECT_EQ(reveal("as entered", nullptr), "as entered");
  EXPECT_EQ(reveal("bcd", [](std::string_view s) { return Shifted(s); }), "abc");
  EXPECT_FALSE(config_.Exists("cfg/vellomar/key"));
}

TEST_F(SecretsTest, ValuesThatCannotBeDecryptedGiveNothing) {
  std::string stored = protect("pw");
  std::string tampered = stored;
  // "pw" seals to 12 + 2 + 16 = 30 bytes, which is 40 Base64 characters without padding. The third
  // from the end therefore carries bits of the tag alone, and the choice between 'A' and 'B' makes
  // sure that it changes.
  tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';

  // "@@@@" has a valid length but characters outside Base64; "AAAA" decodes to three bytes, fewer
  // than the 28 Decrypt asks for.
  const struct {
    const char* name;
    std::string value;
  } cases[] = {
      {"damaged tag", tampered},
      {"not base64", "ENC1:@@@@"},
      {"too short", "ENC1:AAAA"},
      {"empty", "ENC1:"},
  };
  for (const auto& c : cases) EXPECT_EQ(reveal(c.value, nullptr), std::nullopt) << c.name;

  std::remove(KeyFilePath().c_str());
  EXPECT_EQ(reveal(stored, nullptr), std::nullopt) << "no key file";
  EXPECT_FALSE(config_.Exists("cfg/vellomar/key")) << "reading never makes a key";

  // With the file removed, this call makes a fresh key, under which the tag of the earlier text no
  // longer matches.
  protect("other");  // a new key
  EXPECT_EQ(reveal(stored, nullptr), std::nullopt) << "another key";
}

TEST_F(SecretsTest, DamagedKeyFileIsNeverReplaced) {
  // Five bytes are not a key of 32, so protect must throw and leave the file alone; replacing it
  // would hide the damage.
  config_.Write("cfg/vellomar/key", "short");
  EXPECT_THROW(protect("pw"), SecretsError);
  EXPECT_EQ(config_.Read("cfg/vellomar/key"), "short");
}

TEST_F(SecretsTest, KeyFollowsHomeWithoutConfigFolder) {
  const vlm::testing::ScopedEnv noConfigHome("XDG_CONFIG_HOME", std::nullopt);
  const vlm::testing::ScopedEnv home("HOME", config_.path() + "home");
  EXPECT_EQ(KeyFilePath(), config_.path() + "home/.config/vellomar/key");
  EXPECT_EQ(reveal(protect("pw"), nullptr), "pw");
}

}  // namespace
}  // namespace vlm::secrets
