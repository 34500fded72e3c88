// Collects the file references in a text with a PCRE2 pattern that is compiled on first use and
// then shared by all searches. Each search makes its own match data and returns copies of the
// matches, so the result does not depend on the text staying alive. The width macro must stand
// before pcre2.h, which needs it to choose the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "site/core/optimizer/file_reference_pattern.h"

#include <pcre2.h>

#include <memory>
#include <stdexcept>

namespace vlm {
namespace {

struct CodeFree {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataFree {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

const pcre2_code* CompiledPattern() {
  // A static local is initialised once, even with several threads. If the lambda throws, the next
  // call tries again.
  static const std::unique_ptr<pcre2_code, CodeFree> code = [] {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kFileReferencePattern), PCRE2_ZERO_TERMINATED, 0,
                                         &error, &offset, nullptr);
    if (!compiled) throw std::logic_error("file reference pattern does not compile");
    pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);  // falls back to the interpreter when JIT is missing
    return std::unique_ptr<pcre2_code, CodeFree>(compiled);
  }();
  return code.get();
}

}  // namespace

std::vector<std::string> FindFileReferences(std::string_view text) {
  std::vector<std::string> found;
  const pcre2_code* code = CompiledPattern();
  std::unique_ptr<pcre2_match_data, MatchDataFree> data(pcre2_match_data_create_from_pattern(code, nullptr));
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  PCRE2_SIZE start = 0;
  while (start <= text.size()) {
    const int rc = pcre2_match(code, subject, text.size(), start, 0, data.get(), nullptr);
    // Negative covers "no match" as well as a matching error; both end the search with what was
    // found so far.
    if (rc < 0) break;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    found.emplace_back(text.substr(ovector[0], ovector[1] - ovector[0]));
    // A match from 5 to 9 continues at 9. An empty match at 5 would continue at 6, as the loop
    // would otherwise never move on.
    start = ovector[1] > ovector[0] ? ovector[1] : ovector[1] + 1;
  }
  return found;
}

}  // namespace vlm
