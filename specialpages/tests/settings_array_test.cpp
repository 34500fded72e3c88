/*
 * Checks how a settings array is built from a value list and a template's keys: finished arrays
 * pass through, blank input takes the template's defaults, and bar-separated values are paired
 * with the keys.
 */
#include "specialpages/core/settings/settings_array.h"

#include <gtest/gtest.h>

#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

TEST(SettingsArray, KeysFromTheTemplateWithDefaultsOrAnOlderValueList) {
  testing::SettingsSandbox box;
  box.root.Write("app/webtemplates/___shared/feed.ini",
                 "[keys]\r\nx|y|\r\n[end]\r\n[values]\r\n1|2|\r\n[end]\r\n[old_keys]\r\nx|y|\r\n[END]\r\n");
  box.root.Write("app/webtemplates/___shared/short.ini", "[keys]\r\nx|y\r\n[end]\r\n[values]\r\n1|2|\r\n[end]\r\n");
  // With "3|" the key y gets an empty value, not the default 2. In short.ini the last key lacks
  // its closing bar and is dropped.
  struct Case {
    std::string values, file, expected;
  } cases[] = {
      {"a=>b", "feed.ini", "a=>b"},
      {"  ", "feed.ini", "\"x\"=>\"1\",\"y\"=>\"2\""},
      {"3|4|", "feed.ini", "\"x\"=>\"3\",\"y\"=>\"4\""},
      {"3|", "feed.ini", "\"x\"=>\"3\",\"y\"=>\"\""},
      {"", "short.ini", "\"x\"=>\"1\""},
      {"", "missing.ini", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildSettingsArray(c.values, c.file), c.expected) << c.values << c.file;
}

}  // namespace
}  // namespace vlm
