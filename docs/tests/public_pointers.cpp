#include "docs/tests/public_pointers.h"

#include <set>
#include <string_view>

#include "docs/tests/cpp_tokens.h"

namespace vlm::docs {
namespace {

bool BuiltIn(std::string_view name) {
  static const std::set<std::string_view> kBuiltIn = {"void",    "char",    "int",      "short",    "long",
                                                      "float",   "double",  "bool",     "unsigned", "signed",
                                                      "wchar_t", "char8_t", "char16_t", "char32_t", "auto"};
  return kBuiltIn.count(name) != 0;
}

bool AccessWord(std::string_view word) { return word == "public" || word == "private" || word == "protected"; }

class Scanner {
 public:
  explicit Scanner(const std::string& source) {
    for (const CppToken& token : CppTokens(source))
      if (token.directive == 0) tokens_.push_back(token);
  }

  std::vector<PublicPointer> Run() {
    size_t i = 0;
    while (i < tokens_.size()) i = Outside(i);
    return found_;
  }

 private:
  std::string_view At(size_t i) const { return i < tokens_.size() ? tokens_[i].text : std::string_view(); }

  // The index just past the bracket group that opens at `open`.
  size_t PastGroup(size_t open) const {
    int depth = 0;
    for (size_t i = open; i < tokens_.size(); ++i) {
      const std::string_view t = tokens_[i].text;
      if (t == "{" || t == "(" || t == "[") ++depth;
      if (t == "}" || t == ")" || t == "]") {
        if (--depth == 0) return i + 1;
      }
    }
    return tokens_.size();
  }

  // "class Name … {" or "struct Name … {" starting at `i`: the index of its
  // "{", or 0 when `i` starts no class body (a declaration, a template
  // parameter, an enum class, an unnamed struct).
  size_t ClassBody(size_t i) const {
    if (At(i) != "class" && At(i) != "struct") return 0;
    if (i > 0 && (At(i - 1) == "enum" || At(i - 1) == "friend")) return 0;
    if (i + 1 >= tokens_.size() || !tokens_[i + 1].name) return 0;
    const std::string_view next = At(i + 2);
    if (next != "{" && next != ":" && next != "final") return 0;
    for (size_t j = i + 2; j < tokens_.size(); ++j) {
      if (At(j) == "{") return j;
      if (At(j) == ";") return 0;
    }
    return 0;
  }

  // At namespace level: classes are read, any other brace group (a function
  // body, an initialiser) is skipped whole.
  size_t Outside(size_t i) {
    if (const size_t open = ClassBody(i)) return ClassMembers(open, std::string(At(i + 1)), At(i) == "struct");
    if (At(i) == "namespace") {
      size_t j = i + 1;
      while (j < tokens_.size() && At(j) != "{" && At(j) != ";") ++j;
      return j + 1;  // the namespace's own braces are read through
    }
    if (At(i) == "{" || At(i) == "(") return PastGroup(i);
    return i + 1;
  }

  // `reachable`: whether code outside the class can name it (a class
  // nested in a private section cannot, whatever its members' access).
  size_t ClassMembers(size_t open, const std::string& owner, bool isStruct, bool reachable = true) {
    bool visible = isStruct;
    size_t i = open + 1;
    while (i < tokens_.size() && At(i) != "}") {
      if (AccessWord(At(i)) && At(i + 1) == ":") {
        visible = At(i) == "public";
        i += 2;
        continue;
      }
      if ((At(i) == "signals" || At(i) == "Q_SIGNALS") && At(i + 1) == ":") {
        visible = true;
        i += 2;
        continue;
      }
      if (AccessWord(At(i)) && (At(i + 1) == "slots" || At(i + 1) == "Q_SLOTS") && At(i + 2) == ":") {
        visible = At(i) == "public";
        i += 3;
        continue;
      }
      i = Member(i, owner, visible, reachable);
    }
    return i + 1;
  }

  // One member declaration from `i`; returns the index after it.
  size_t Member(size_t i, const std::string& owner, bool visible, bool reachable) {
    if (const size_t open = ClassBody(i)) {
      const size_t end =
          ClassMembers(open, owner + "::" + std::string(At(i + 1)), At(i) == "struct", reachable && visible);
      return At(end) == ";" ? end + 1 : end;
    }
    // Qt's class macros end without a semicolon.
    if (At(i).substr(0, 2) == "Q_") return At(i + 1) == "(" ? PastGroup(i + 1) : i + 1;
    if (At(i) == "{") return PastGroup(i);
    const size_t start = i;
    const std::string_view first = At(i);
    const bool skipped = first == "static" || first == "using" || first == "typedef" || first == "friend" ||
                         first == "template" || first == "enum";
    bool function = false;
    bool initialiser = false;
    int angle = 0;
    std::vector<size_t> names;  // the index of each declarator's name
    const auto endDeclarator = [&](size_t at) {
      if (!initialiser && at > start) names.push_back(at - 1);
      initialiser = false;
    };
    while (i < tokens_.size()) {
      const std::string_view t = At(i);
      if (t == ";" || t == "}") {
        if (!function) endDeclarator(i);
        if (reachable && visible && !skipped && !function) Report(start, names, owner);
        return t == ";" ? i + 1 : i;
      }
      if (t == "(" || t == "[") {
        function = function || (t == "(" && angle == 0 && !initialiser);
        i = PastGroup(i);
        continue;
      }
      if (t == "{") {
        // A function's body ends the member; a braced initialiser is
        // followed by the member's semicolon.
        if (function) return PastGroup(i);
        if (!initialiser) names.push_back(i - 1);
        initialiser = true;
        i = PastGroup(i);
        continue;
      }
      if (!initialiser && t == "<") ++angle;
      if (!initialiser && t == ">" && angle > 0) --angle;
      if (t == "=" && angle == 0 && !function && !initialiser) {
        names.push_back(i - 1);
        initialiser = true;
      }
      if (t == "," && angle == 0 && !function) endDeclarator(i);
      ++i;
    }
    return i;
  }

  // Records each declarator written "Type* name".
  void Report(size_t start, const std::vector<size_t>& names, const std::string& owner) {
    std::string_view type;
    for (size_t j = start; j < tokens_.size() && At(j) != "*" && At(j) != ";"; ++j)
      if (tokens_[j].name && At(j) != "const" && At(j) != "mutable" && At(j) != "inline") type = At(j);
    if (type.empty() || BuiltIn(type)) return;
    for (size_t name : names)
      if (name > start && At(name - 1) == "*" && tokens_[name].name)
        found_.push_back({tokens_[name].line, owner, std::string(type), std::string(At(name))});
  }

  std::vector<CppToken> tokens_;
  std::vector<PublicPointer> found_;
};

}  // namespace

std::vector<PublicPointer> FindPublicPointers(const std::string& source) { return Scanner(source).Run(); }

}  // namespace vlm::docs
