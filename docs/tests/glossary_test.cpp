// The glossary says what each inherited T-prefixed name is: every such class
// of the code is in it, by name or by family, and every name it explains is
// still in the code.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>

#include "docs/tests/markdown_text.h"
#include "docs/tests/source_tree.h"

namespace vlm::docs {
namespace {

struct CodeNames {
  std::set<std::string> identifiers;
  std::set<std::string> tClasses;  // classes and structs named T + capital or T + word + "_"
};

// TForm passes by its lower-case third letter and TDBX by its length, while TDB fails both.
// Tfrm_Main passes because it has an underscore; Text has none and fails.
bool IsTName(const std::string& name) {
  if (name.size() < 3 || name[0] != 'T') return false;
  if (std::isupper(static_cast<unsigned char>(name[1])))
    return std::islower(static_cast<unsigned char>(name[2])) || name.size() > 3;
  return name.find('_') != std::string::npos && std::islower(static_cast<unsigned char>(name[1]));
}

const CodeNames& ScanCode() {
  // The static is filled on the first call, so both tests share one scan of the tree.
  static const CodeNames names = [] {
    CodeNames found;
    for (const std::string& file : CppFiles(SourceRoot())) {
      const std::string text = ReadText(file);
      std::string previous;
      size_t previousEnd = 0;
      for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (!(std::isalpha(c) || c == '_')) {
          ++at;
          continue;
        }
        size_t end = at;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        std::string word = text.substr(at, end - at);
        // Only blanks or tabs may stand between the keyword and the name. In "struct { int a; }
        // TFoo" the previous word is "a", so TFoo is no declaration. A forward declaration does
        // count.
        const bool declared =
            (previous == "class" || previous == "struct") && text.find_first_not_of(" \t", previousEnd) == at;
        if (declared && IsTName(word)) found.tClasses.insert(word);
        found.identifiers.insert(word);
        // The word is moved from here, so both inserts have to come before this line.
        previous = std::move(word);
        previousEnd = at = end;
      }
    }
    return found;
  }();
  return names;
}

bool IsIdentifier(const std::string& name) {
  return !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
         std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A family is written with "…" where names differ: `Tfrm_…`, `T…Group`.
std::regex FamilyPattern(const std::string& family) {
  // `T…Group` becomes T[A-Za-z0-9_]*Group, which matches TGroup as well as TRadioGroup, since the
  // gap may be empty. The step of 3 is the length of "…" in UTF-8 bytes.
  std::string pattern;
  for (size_t at = 0; at < family.size();) {
    if (family.compare(at, 3, "…") == 0) {
      pattern += "[A-Za-z0-9_]*";
      at += 3;
    } else {
      pattern += family[at++];
    }
  }
  return std::regex(pattern);
}

// Exact names are looked up directly. A family keeps its written form beside the compiled pattern
// so that a failure can quote it.
struct GlossaryNames {
  std::set<std::string> names;
  std::vector<std::pair<std::string, std::regex>> families;
};

GlossaryNames ReadGlossary() {
  GlossaryNames glossary;
  // Spans that are neither a family nor a plain identifier, such as paths or qualified names, are
  // left out and so are not checked against the code. A family pattern with a blank or slash is
  // left out too.
  for (const std::string& name : BacktickedNames(ReadText(SourceRoot() + "docs/glossary.md"))) {
    if (name.find("…") != std::string::npos) {
      if (name.find_first_of(" /") == std::string::npos) glossary.families.emplace_back(name, FamilyPattern(name));
    } else if (IsIdentifier(name)) {
      glossary.names.insert(name);
    }
  }
  return glossary;
}

TEST(Glossary, NamesEveryTPrefixedClass) {
  const GlossaryNames glossary = ReadGlossary();
  for (const std::string& tClass : ScanCode().tClasses) {
    // regex_match has to cover the whole class name, so `Tfrm_…` does not accept a name that
    // merely contains "Tfrm_".
    const bool named = glossary.names.count(tClass) ||
                       std::any_of(glossary.families.begin(), glossary.families.end(),
                                   [&](const auto& family) { return std::regex_match(tClass, family.second); });
    EXPECT_TRUE(named) << "docs/glossary.md does not say what `" << tClass << "` is";
  }
}

TEST(Glossary, EveryNameItExplainsIsInTheCode) {
  const GlossaryNames glossary = ReadGlossary();
  const CodeNames& code = ScanCode();
  // The call to back() needs a non-empty name, which IsIdentifier ensures when the glossary is
  // read. For a prefix, rfind(name, 0) tries position 0 alone, so the identifier must begin with
  // it.
  for (const std::string& name : glossary.names) {
    // A control prefix such as `chb_` begins object names rather than being one.
    const bool present = name.back() == '_' ? std::any_of(code.identifiers.begin(), code.identifiers.end(),
                                                          [&](const std::string& id) { return id.rfind(name, 0) == 0; })
                                            : code.identifiers.count(name) > 0;
    EXPECT_TRUE(present) << "docs/glossary.md explains `" << name << "`, which the code no longer has";
  }
  // Families are held against the declared classes, not all identifiers: a variable that fits the
  // pattern does not keep a family alive.
  for (const auto& [family, pattern] : glossary.families)
    EXPECT_TRUE(std::any_of(code.tClasses.begin(), code.tClasses.end(),
                            [&](const std::string& tClass) { return std::regex_match(tClass, pattern); }))
        << "docs/glossary.md names the family `" << family << "`, which matches no class of the code";
}

}  // namespace
}  // namespace vlm::docs
