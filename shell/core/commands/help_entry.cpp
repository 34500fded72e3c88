#include "shell/core/commands/help_entry.h"

namespace vlm {
namespace {

struct RibbonEntry {
  const char* caption;
  long long entry;
};
constexpr RibbonEntry kRibbonEntries[] = {
    {"Editing Tools", 1362138701},     {"Page Settings", 1362138733},    {"Language Settings", 1362138766},
    {"Project Template", 1362138800},  {"Project Settings", 1362493980},
};

struct TypeRange {
  int first, last;
  long long entry;
};
constexpr TypeRange kTypeEntries[] = {
    {18, 19, 1362139518},   {117, 118, 1362139518}, {20, 20, 1362139697},   {110, 110, 1362139132},
    {111, 111, 1362139153}, {133, 135, 1362139543}, {136, 136, 1362139673}, {190, 192, 1362139673},
    {137, 137, 1362139233}, {138, 139, 1362139319}, {143, 143, 1362139350}, {144, 144, 1362139458},
    {147, 147, 1363011553}, {181, 187, 1362139579},
};

}  // namespace

long long HelpEntryFor(const std::string& ribbonPage, int pageType) {
  for (const RibbonEntry& row : kRibbonEntries)
    if (ribbonPage == row.caption) return row.entry;
  for (const TypeRange& row : kTypeEntries)
    if (pageType >= row.first && pageType <= row.last) return row.entry;
  return 0;
}

}  // namespace vlm
