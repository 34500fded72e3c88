// Every setting of a special page's tab does something a user can see: on a
// page made with New Page in a copy of the sample, each setting changed alone
// as the tab writes it gives a build whose files a browser gets (web/ but its
// scripts and data) or whose answers to a fixed round of visits differ from
// the default build's. A setting whose effect this round cannot see is listed
// with the reason and the test that shows it; a listed setting that starts to
// differ fails, so the list stays true. A page script's text alone does not
// count: a value written into it that its engine never reads is just the
// fault this test is for.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>

#include "specialpages/core/settings_panel/setting_rows.h"
#include "tools/setting_effects/effect_kinds.h"
#include "tools/setting_effects/effect_round.h"
#include "tools/setting_effects/effect_site.h"
#include "tools/setting_effects/setting_change.h"

namespace vlm {
namespace {

using testing::EffectKind;
using testing::EffectSite;

// What a changed setting did: the first step of the round whose answer
// differs, or the first file of web/ that does; "" for nothing.
std::string EffectOf(const std::map<std::string, std::string>& defaultFiles,
                     const std::map<std::string, std::string>& files, const std::string& defaultRound,
                     const std::string& round) {
  for (const auto& [path, bytes] : files) {
    const auto kept = defaultFiles.find(path);
    if (kept == defaultFiles.end()) return "web/" + path + " is new";
    if (kept->second != bytes) return "web/" + path + " differs";
  }
  for (const auto& [path, bytes] : defaultFiles)
    if (!files.contains(path)) return "web/" + path + " is gone";
  if (round == defaultRound) return "";
  size_t at = 0;
  while (at < round.size() && at < defaultRound.size() && round[at] == defaultRound[at]) ++at;
  const std::string mark = testing::kStepMark;
  const size_t step = round.rfind(mark, at);
  const size_t start = step == std::string::npos ? 0 : step + mark.size();
  const std::string heading = round.substr(start, round.find('\n', start) - start);
  return "the answer to " + heading.substr(0, heading.find(" -> "));
}

class SettingEffectsServedByPhp : public ::testing::TestWithParam<EffectKind> {};

TEST_P(SettingEffectsServedByPhp, EverySettingOfTheTabChangesTheSiteOrIsListedWithItsReason) {
  const EffectKind& kind = GetParam();
  const sp_panel::SettingsPage* tab = sp_panel::PageForKind(kind.pageType);
  ASSERT_NE(tab, nullptr);
  const auto started = std::chrono::steady_clock::now();
  EffectSite site({.pageType = kind.pageType, .layout = kind.layout, .mysql = kind.mysql, .tabValues = kind.tabValues});
  ASSERT_EQ(site.Failure(), "");
  site.Serve();
  const std::string seeded = testing::RunRound(site, kind.seed);
  ASSERT_EQ(site.KeepData(), "");
  const EffectSite::StoredSettings defaults = site.Settings();
  const auto defaultFiles = site.BuiltFiles(true);
  const auto defaultStatic = site.BuiltFiles(false);
  const std::string defaultRound = testing::RunRound(site, kind.round);
  ASSERT_EQ(site.RestoreData(), "");
  if (const char* dump = std::getenv("VLM_EFFECT_DUMP")) {
    std::ofstream(std::string(dump) + "/" + testing::KindTestName(kind) + ".txt") << defaultRound;
    std::ofstream(std::string(dump) + "/" + testing::KindTestName(kind) + "-seed.txt") << seeded;
  }
  ASSERT_EQ(testing::RunRound(site, kind.round), defaultRound) << "the round differs from itself: mask what varies";
  ASSERT_EQ(site.RestoreData(), "");

  std::map<std::string, std::string> effects;  // by setting: what it changed
  for (const sp_panel::SettingRow& row : tab->rows) {
    if (!sp_panel::RowApplies(row, kind.pageType) || !testing::IsUserSetting(row)) continue;
    const std::string name = testing::SettingName(row);
    sp_panel::PanelState state = site.LoadTab();
    if (!testing::ChangeSetting(row, state)) {
      effects[name] = "";  // a failure unless listed with its reason
      continue;
    }
    ASSERT_EQ(site.SaveAndBuild(state), "") << name;
    const std::string round = testing::RunRound(site, kind.round);
    effects[name] = EffectOf(defaultStatic, site.BuiltFiles(false), defaultRound, round);
    ASSERT_EQ(site.RestoreData(), "");
    if (const char* dump = std::getenv("VLM_EFFECT_DUMP"))
      std::ofstream(std::string(dump) + "/" + testing::KindTestName(kind) + "-" + name + ".txt") << round;
    site.PutBack(defaults);
    site.PutBack(defaultFiles);
  }

  const std::map<std::string, testing::ListedSetting>& listed = kind.listed;
  for (const auto& [name, effect] : effects) {
    const auto entry = listed.find(name);
    if (entry == listed.end()) {
      EXPECT_NE(effect, "") << kind.name << ": " << name << " changes nothing a visitor or the administrator sees";
    } else {
      EXPECT_EQ(effect, "") << kind.name << ": " << name << " is listed (" << entry->second.reason << ") but changes "
                            << effect << " now: take it off the list";
    }
  }
  for (const auto& [name, entry] : listed)
    EXPECT_TRUE(effects.contains(name)) << kind.name << ": " << name << " is listed but no setting of the tab";
  // The table setting -> effect -> test, for the record.
  if (std::getenv("VLM_EFFECT_TABLE") != nullptr)
    for (const auto& [name, effect] : effects) {
      const auto entry = listed.find(name);
      std::cout << "| " << kind.name << " | " << name << " | "
                << (effect.empty() ? entry == listed.end() ? "NONE" : entry->second.reason : effect) << " | "
                << (entry == listed.end() ? "SettingEffectsServedByPhp/" + testing::KindTestName(kind)
                                          : entry->second.test)
                << " |\n";
    }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cout << kind.name << ": " << effects.size() << " settings in " << took.count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingEffectsServedByPhp, ::testing::ValuesIn(testing::EffectKinds()),
                         [](const ::testing::TestParamInfo<EffectKind>& info) {
                           return testing::KindTestName(info.param);
                         });

}  // namespace
}  // namespace vlm
