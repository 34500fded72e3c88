#include "docs/tests/unused_functions.h"

#include <map>
#include <set>
#include <string_view>

#include "docs/tests/cpp_tokens.h"
#include "docs/tests/markdown_text.h"

namespace vlm::docs {
namespace {

// Functions called from outside our code, by a name the sources never write.
const std::map<std::string_view, std::string_view> kCalledFromOutside = {
    {"main", "the program's entry"},
    {"LLVMFuzzerTestOneInput", "the fuzzing engine's entry"},
    {"PrintTo", "GoogleTest prints a test's values through it, found by argument lookup"},
};

// Words before a name that make it a call, not a declaration: `return Foo();`.
const std::set<std::string_view> kNotATypeBefore = {
    "return", "else",    "new",      "delete", "throw",  "case", "goto",   "do",  "co_return", "co_await", "co_yield",
    "sizeof", "alignof", "decltype", "typeid", "define", "emit", "Q_EMIT", "and", "or",        "not",      "defined"};

struct Source {
  std::string path;
  bool test = false;
  std::string text;
  std::vector<CppToken> tokens;
};

enum class Written { kUse, kDeclaration, kDefinition };

struct NameFacts {
  std::string firstDefinition;  // "path:line", outside the tests
  bool virtualOrType = false;
  int uses = 0;
  int testUses = 0;
};

bool Is(const CppToken& token, std::string_view text) { return token.text == text; }

// The index of the bracket that closes the one at `open`, or tokens.size().
size_t Closing(const std::vector<CppToken>& tokens, size_t open, std::string_view from, std::string_view to) {
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    if (Is(tokens[i], from)) ++depth;
    if (Is(tokens[i], to) && --depth == 0) return i;
  }
  return tokens.size();
}

size_t Opening(const std::vector<CppToken>& tokens, size_t close, std::string_view from, std::string_view to) {
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (Is(tokens[i], to)) ++depth;
    if (Is(tokens[i], from) && --depth == 0) return i;
  }
  return tokens.size();
}

// Where a qualified name starts: `ns::Class<T>::Name` from the index of Name.
size_t QualifiedStart(const std::vector<CppToken>& tokens, size_t at) {
  size_t start = at;
  while (start >= 2 && Is(tokens[start - 1], "::")) {
    size_t scope = start - 2;
    if (Is(tokens[scope], ">")) {
      scope = Opening(tokens, scope, "<", ">");
      if (scope == tokens.size() || scope == 0) break;
      --scope;
    }
    if (!tokens[scope].name) return start - 1;
    start = scope;
  }
  return start;
}

struct Shape {
  Written written = Written::kUse;
  bool virtualOrSpecial = false;
};

// What `Name(` at `at` is: a call, a declaration or a definition.
Shape ShapeAt(const std::vector<CppToken>& tokens, size_t at) {
  const size_t start = QualifiedStart(tokens, at);
  if (start == 0) return {};
  const CppToken& before = tokens[start - 1];
  if (Is(before, "~") || Is(before, "operator")) return {Written::kDeclaration, true};
  const bool typeBefore =
      (before.name && !kNotATypeBefore.count(before.text)) || Is(before, "*") || Is(before, "&") || Is(before, ">");
  if (!typeBefore) return {};
  Shape shape;
  for (size_t i = start; i-- > 0 && start - i < 24;) {
    const std::string_view word = tokens[i].text;
    if (word == ";" || word == "{" || word == "}" || word == ":") break;
    if (word == "virtual") shape.virtualOrSpecial = true;
  }
  size_t next = Closing(tokens, at + 1, "(", ")") + 1;
  while (next < tokens.size()) {
    const CppToken& token = tokens[next];
    if (Is(token, "override") || Is(token, "final")) shape.virtualOrSpecial = true;
    if (Is(token, "noexcept") && next + 1 < tokens.size() && Is(tokens[next + 1], "(")) {
      next = Closing(tokens, next + 1, "(", ")") + 1;
    } else if (Is(token, "[") && next + 1 < tokens.size() && Is(tokens[next + 1], "[")) {
      next = Closing(tokens, next, "[", "]") + 1;
    } else if (Is(token, "->") || Is(token, "requires")) {
      while (next < tokens.size() && !Is(tokens[next], "{") && !Is(tokens[next], ";") && !Is(tokens[next], "=")) ++next;
    } else if (Is(token, "const") || Is(token, "noexcept") || Is(token, "override") || Is(token, "final") ||
               Is(token, "volatile") || Is(token, "&") || Is(token, "&&")) {
      ++next;
    } else {
      break;
    }
  }
  if (next >= tokens.size()) return {};
  const CppToken& after = tokens[next];
  if (Is(after, "{") || Is(after, "try")) shape.written = Written::kDefinition;
  if (Is(after, ";")) shape.written = Written::kDeclaration;
  if (Is(after, "=")) {
    shape.written = Written::kDeclaration;
    if (next + 1 < tokens.size() && Is(tokens[next + 1], "0")) shape.virtualOrSpecial = true;
  }
  return shape;
}

struct Paste {
  size_t argument = 0;
  std::string before;
  std::string after;
};

// `#define M(kind) Read##kind(…)`: M's argument `kind`, written after "Read".
std::map<std::string, std::vector<Paste>> PastesOf(const std::vector<Source>& sources) {
  std::map<std::string, std::vector<Paste>> pastes;
  for (const Source& source : sources) {
    const std::vector<CppToken>& t = source.tokens;
    for (size_t i = 0; i + 3 < t.size(); ++i) {
      if (!Is(t[i], "define") || !t[i].directive || !t[i + 1].name || !Is(t[i + 2], "(") || t[i + 2].spaceBefore)
        continue;
      std::vector<std::string_view> parameters;
      size_t body = i + 3;
      for (; body < t.size() && !Is(t[body], ")"); ++body)
        if (t[body].name) parameters.push_back(t[body].text);
      for (size_t k = body + 1; k + 1 < t.size() && t[k + 1].directive == t[i].directive; ++k) {
        if (!Is(t[k], "##")) continue;
        for (size_t p = 0; p < parameters.size(); ++p) {
          if (Is(t[k + 1], parameters[p]) && t[k - 1].name)
            pastes[std::string(t[i + 1].text)].push_back({p, std::string(t[k - 1].text), ""});
          if (Is(t[k - 1], parameters[p]) && t[k + 1].name)
            pastes[std::string(t[i + 1].text)].push_back({p, "", std::string(t[k + 1].text)});
        }
      }
    }
  }
  return pastes;
}

// Each name a pasting macro makes where it is used, with the file that uses it.
void CountPastedNames(const std::vector<Source>& sources, std::map<std::string, NameFacts>& names) {
  const std::map<std::string, std::vector<Paste>> pastes = PastesOf(sources);
  for (const Source& source : sources) {
    const std::vector<CppToken>& t = source.tokens;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      const auto macro = pastes.find(std::string(t[i].text));
      if (macro == pastes.end() || !Is(t[i + 1], "(") || (i > 0 && Is(t[i - 1], "define"))) continue;
      std::vector<std::string_view> arguments(1);
      const size_t close = Closing(t, i + 1, "(", ")");
      int depth = 0;
      for (size_t k = i + 2; k < close; ++k) {
        if (Is(t[k], "(")) ++depth;
        if (Is(t[k], ")")) --depth;
        if (depth == 0 && Is(t[k], ","))
          arguments.emplace_back();
        else if (t[k].name && arguments.back().empty())
          arguments.back() = t[k].text;
      }
      for (const Paste& paste : macro->second) {
        if (paste.argument >= arguments.size()) continue;
        const auto found = names.find(paste.before + std::string(arguments[paste.argument]) + paste.after);
        if (found != names.end()) ++(source.test ? found->second.testUses : found->second.uses);
      }
    }
  }
}

void Collect(const Source& source, std::map<std::string, NameFacts>& names, const std::string& root) {
  const std::vector<CppToken>& t = source.tokens;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (!t[i].name) continue;
    const bool typeName = i > 0 && (Is(t[i - 1], "class") || Is(t[i - 1], "struct") || Is(t[i - 1], "union"));
    if (typeName) names[std::string(t[i].text)].virtualOrType = true;
    if (!Is(t[i + 1], "(")) continue;
    const Shape shape = ShapeAt(t, i);
    if (shape.written == Written::kUse) continue;
    NameFacts& facts = names[std::string(t[i].text)];
    if (shape.virtualOrSpecial) facts.virtualOrType = true;
    if (shape.written == Written::kDefinition && !source.test && facts.firstDefinition.empty())
      facts.firstDefinition = source.path.substr(root.size()) + ":" + std::to_string(t[i].line);
  }
}

void CountUses(const Source& source, std::map<std::string, NameFacts>& names) {
  const std::vector<CppToken>& t = source.tokens;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].name) continue;
    const auto found = names.find(std::string(t[i].text));
    if (found == names.end()) continue;
    if (i + 1 < t.size() && Is(t[i + 1], "(") && ShapeAt(t, i).written != Written::kUse) continue;
    ++(source.test ? found->second.testUses : found->second.uses);
  }
}

}  // namespace

UnusedFunctions FindUnusedFunctions(const std::string& root, const std::vector<std::string>& files) {
  std::vector<Source> sources;
  sources.reserve(files.size());
  for (const std::string& path : files) {
    Source& source = sources.emplace_back();
    source.path = path;
    source.test = path.find("/tests/") != std::string::npos || path.find("/testing/") != std::string::npos;
    source.text = ReadText(path);
    source.tokens = CppTokens(source.text);
  }
  std::map<std::string, NameFacts> names;
  for (const Source& source : sources) Collect(source, names, root);
  for (const Source& source : sources) CountUses(source, names);
  CountPastedNames(sources, names);
  UnusedFunctions found;
  for (const auto& [name, facts] : names) {
    if (facts.firstDefinition.empty() || facts.virtualOrType || facts.uses > 0 || kCalledFromOutside.count(name))
      continue;
    (facts.testUses > 0 ? found.onlyTestsCall : found.unused).push_back(facts.firstDefinition + ": " + name);
  }
  return found;
}

}  // namespace vlm::docs
