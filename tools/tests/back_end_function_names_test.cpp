// PHP keeps one table of function names, without regard to case: a file that
// declares a name another file of the same request declared already stops
// the request, and a file guarded by "if (!function_exists(…))" silently
// loses its functions instead. So no two files of the shipped back-end, nor
// of a built site with a page of every special kind, declare one name, but
// files listed as alternatives that no request loads together. PHP's own
// tokenizer finds the declarations (fixtures/php_functions/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"
#include "tools/tests/every_special_kind.h"
#include "tools/tests/named_page_types.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::EverySpecialKind;
using testing::SiteStore;

struct Declaration {
  std::string file;  // relative to the folder read
  std::string line;
  std::string name;
};

// The functions the PHP files below Folder declare, as PHP's tokenizer reads them.
std::vector<Declaration> DeclarationsBelow(const std::string& folder) {
  const testing::CommandResult listed =
      testing::RunCommand("php '" VLM_FIXTURES_DIR "php_functions/declared_functions.php' '" + folder + "'");
  EXPECT_EQ(listed.exitCode, 0) << listed.output;
  std::vector<Declaration> declarations;
  static const std::regex kRow("([^\t\n]+)\t([0-9]+)\t([^\t\n]+)\n");
  for (std::sregex_iterator row(listed.output.begin(), listed.output.end(), kRow), end; row != end; ++row)
    declarations.push_back({(*row)[1], (*row)[2], (*row)[3]});
  return declarations;
}

// Files that no request loads together: each is a script of its own that a
// visitor asks for, or one of the forms of a file the build chooses between.
struct Alternatives {
  const char* files;   // a pattern of the files' paths
  const char* reason;  // why no request loads two of them
};

// The group of File, or "" when it belongs to none.
std::string GroupOf(const std::string& file, const std::vector<Alternatives>& groups) {
  for (const Alternatives& group : groups)
    if (std::regex_match(file, std::regex(group.files))) return group.files;
  return {};
}

// Each name that two files declare, with both files; "" when none does.
std::string Clashes(const std::vector<Declaration>& declarations, const std::vector<Alternatives>& groups) {
  std::map<std::string, std::vector<const Declaration*>> byName;
  for (const Declaration& declaration : declarations) {
    std::string key = declaration.name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    byName[key].push_back(&declaration);
  }
  std::string clashes;
  for (const auto& [name, where] : byName)
    for (size_t a = 0; a < where.size(); ++a)
      for (size_t b = a + 1; b < where.size(); ++b) {
        if (where[a]->file == where[b]->file) continue;  // a file's own alternatives ("if … else")
        const std::string group = GroupOf(where[a]->file, groups);
        if (!group.empty() && group == GroupOf(where[b]->file, groups)) continue;
        clashes += where[a]->name + "() in " + where[a]->file + ":" + where[a]->line + " and " + where[b]->file + ":" +
                   where[b]->line + "\n";
      }
  return clashes;
}

// Groups of files that no request loads together, which may declare one
// name. None is needed: any two files of the back-end may meet in a request.
const std::vector<Alternatives> kAlternatives = {};

TEST(PhpFunctionNames, TheTestNamesBothFilesOfAClash) {
  testing::TempFolder folder;
  folder.Write("documents/first.php", "<?php\nfunction vlm_twin() { return 1; }\n");
  folder.Write("vlm_data/second.php",
               "<?php\nif (!function_exists('other')) {\n\n  function &VLM_Twin($a) { return $a; }\n}\n");
  // Methods, closures and arrow functions take no global name.
  folder.Write("documents/third.php",
               "<?php\nclass Twin { function vlm_twin() {} }\n$f = function () {};\n$g = fn() => 1;\n"
               "echo Twin::class; function vlm_single() {}\n");
  const std::vector<Declaration> declarations = DeclarationsBelow(folder.path());
  EXPECT_EQ(Clashes(declarations, {}), "vlm_twin() in documents/first.php:2 and vlm_data/second.php:4\n");
  EXPECT_EQ(Clashes(declarations, {{.files = R"(documents/first\.php|vlm_data/second\.php)", .reason = "test"}}), "");
  EXPECT_EQ(declarations.size(), 3u);
}

TEST(PhpFunctionNames, NoTwoShippedFilesDeclareOneFunction) {
  const std::vector<Declaration> declarations = DeclarationsBelow(VLM_PROGRAM_DATA_DIR);
  EXPECT_GT(declarations.size(), 100u) << "the back-end was read";
  EXPECT_EQ(Clashes(declarations, kAlternatives), "");
}

TEST(PhpFunctionNames, TheSiteHasAPageOfEverySpecialKind) {
  std::set<int> built;
  for (const AddedPage& page : EverySpecialKind()) built.insert(page.type);
  EXPECT_EQ(testing::NamedPageTypesMissing(built), "") << "these page types have no row in kSpecialKinds";
}

class PhpFunctionNamesOfABuiltSite : public ::testing::TestWithParam<SiteStore> {};

TEST_P(PhpFunctionNamesOfABuiltSite, NoTwoFilesDeclareOneFunction) {
  BackEndSite site(EverySpecialKind(), "", testing::DatabaseFor(GetParam()));
  ASSERT_EQ(site.Build(), "");
  const std::vector<Declaration> declarations = DeclarationsBelow(site.Web());
  EXPECT_GT(declarations.size(), 100u) << "the site's back-end was read";
  EXPECT_EQ(Clashes(declarations, kAlternatives), "");
}

// The files of a site with its data in files, and of one in MySQL, which
// alone builds the shop and the catalog.
INSTANTIATE_TEST_SUITE_P(Php, PhpFunctionNamesOfABuiltSite, ::testing::Values(SiteStore::kFiles, SiteStore::kDatabase),
                         testing::SiteStoreName);

}  // namespace
}  // namespace vlm
