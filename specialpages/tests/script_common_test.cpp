/*
 * Checks the helpers that put PHP scripts into a site. An engine file is copied to the data folder
 * when its contents differ from the copy there, placeholders in a script are filled in one of four
 * modes, and stored settings are turned into PHP literals that cannot break out of their place in
 * the code.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "specialpages/core/generators/script_fill.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/generators/special_page_script.h"

namespace vlm {
namespace {

TEST(InstallEngineScript, CopiesWhenTheContentsDiffer) {
  testing::TempFolder root;
  const std::string kind = root.path() + "kind/";
  const std::string data = root.path() + "data/";
  root.Write("kind/engine_src.php", "<?php // new");
  // Nothing in the test has made the data folder yet, so this call has to create it too.
  InstallEngineScript(kind, "engine_src.php", data, "engine.php");
  EXPECT_EQ(root.Read("data/engine.php"), "<?php // new");

  // A mended engine of the same size still reaches the site; an equal one
  // keeps its file time.
  root.Write("data/engine.php", "<?php // old");
  InstallEngineScript(kind, "engine_src.php", data, "engine.php");
  EXPECT_EQ(root.Read("data/engine.php"), "<?php // new");
  // The time is moved back so that a needless rewrite would show; a quick rewrite might otherwise
  // leave the same file time.
  const auto time = std::filesystem::last_write_time(data + "engine.php") - std::chrono::seconds(30);
  std::filesystem::last_write_time(data + "engine.php", time);
  InstallEngineScript(kind, "engine_src.php", data, "engine.php");
  EXPECT_EQ(std::filesystem::last_write_time(data + "engine.php"), time);

  root.Write("data/engine.php", "<?php");
  InstallEngineScript(kind, "engine_src.php", data, "engine.php");
  EXPECT_EQ(root.Read("data/engine.php"), "<?php // new");

  InstallEngineScript(kind, "missing_src.php", data, "missing.php");
  EXPECT_FALSE(root.Exists("data/missing.php"));
}

TEST(ScriptFill, ModesReplaceEveryOrTheFirstOccurrenceWithOrWithoutCase) {
  const std::string script = "%X% %x% %X%";
  struct Case {
    FillMode mode;
    std::string expected;
  } cases[] = {
      {FillMode::kAllAnyCase, "1 1 1"},
      {FillMode::kAll, "1 %x% 1"},
      {FillMode::kFirst, "1 %x% %X%"},
      {FillMode::kFirstAnyCase, "1 %x% %X%"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyFill(script, {"%X%", "1", c.mode}), c.expected);
  // The script above begins with the upper-case form, where both first-occurrence modes agree.
  // Here the lower-case form comes first and tells them apart.
  EXPECT_EQ(ApplyFill("%x% %X%", {"%X%", "1", FillMode::kFirstAnyCase}), "1 %X%");
}

TEST(ScriptLiterals, SettingsNeverBecomeCode) {
  // A switch accepts true, false and 1 as written, turns yes into TRUE and other text into FALSE.
  // A number is trimmed, and text that is no whole number gives way to the fallback, here 7.
  struct Case {
    std::string stored, switchValue, numberValue;
  } cases[] = {
      {"TRUE", "TRUE", "7"},       {"false", "false", "7"}, {"1", "1", "1"},       {"yes", "TRUE", "7"},
      {"0); exit(", "FALSE", "7"}, {" 12 ", "FALSE", "12"}, {"-3", "FALSE", "-3"}, {"", "FALSE", "7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PhpSwitch(c.stored), c.switchValue) << c.stored;
    EXPECT_EQ(PhpNumber(c.stored, "7"), c.numberValue) << c.stored;
  }
  // Escaping the dollar sign stops PHP from reading $x as a variable, and escaping the percent
  // sign keeps a later placeholder fill from matching %ID% inside the text.
  EXPECT_EQ(PhpText("Hi, \"you\" $x %ID%\r\n"), "\"Hi, \\x22you\\x22 \\x24x \\x25ID\\x25\\x0D\\x0A\"");
}

TEST(ScriptLiterals, PhpReadsTheTextBackExactly) {
  testing::TempFolder root;
  const std::string text = "a'b\"c\\d$e{$f}%g%<?php ?>\r\n\xC3\xA9";
  const std::string script = root.Write("t.php", "<?php echo " + PhpText(text) + ";");
  // Runs the real interpreter, so php must be on the search path.
  const testing::CommandResult run = testing::RunCommand("php '" + script + "'");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, text);
}

}  // namespace
}  // namespace vlm
