// The special page kinds the effect test makes with New Page: the layout it
// picks, what is entered before the default round (posts, items), the round
// of visits, and the settings this round cannot see, each with its reason and
// the test that shows its effect.
#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/setting_effects/effect_round.h"

namespace vlm::testing {

struct ListedSetting {
  std::string reason;
  std::string test;  // the test that shows the setting's effect
};

struct EffectKind {
  std::string name;
  int pageType = 0;
  std::string layout;
  bool mysql = false;
  std::map<std::string, std::string> tabValues = {};  // the tab's controls before the default build
  std::vector<RoundStep> seed = {};
  std::vector<RoundStep> round = {};
  std::map<std::string, ListedSetting> listed = {};  // by setting name (its key)
};

std::vector<EffectKind> EffectKinds();
inline void PrintTo(const EffectKind& kind, std::ostream* os) { *os << kind.name; }
// "editable_page" for the editable page.
std::string KindTestName(const EffectKind& kind);

}  // namespace vlm::testing
