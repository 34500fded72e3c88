// Every jQuery plug-in that a page writer or a template section calls
// ("$(…).name(…)") is defined by the scripts the program ships: they are
// loaded beside the shipped jQuery into headless Chromium, which is asked for
// each name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "foundation/testing/program_home.h"
#include "platform/testing/chromium_page_script.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// The position after the bracket that closes the one at Open.
size_t AfterClosing(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t at = open; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return at + 1;
  }
  return std::string::npos;
}

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The methods called on every "$(…)" or "jQuery(…)" of Text, along the chain
// of calls that follows it.
void CollectCalls(const std::string& text, const std::string& source, std::map<std::string, std::string>& calls) {
  for (const std::string start : {"$(", "jQuery("}) {
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
      if (at > 0 && NameChar(text[at - 1])) continue;
      size_t next = AfterClosing(text, at + start.size() - 1);
      const auto skipSpace = [&] { next = text.find_first_not_of(" \t\r\n", next); };
      for (skipSpace(); next != std::string::npos && text[next] == '.'; skipSpace()) {
        size_t end = next + 1;
        while (end < text.size() && NameChar(text[end])) ++end;
        if (end == next + 1 || end >= text.size() || text[end] != '(') break;
        calls.emplace(text.substr(next + 1, end - next - 1), source);
        next = AfterClosing(text, end);
      }
    }
  }
}

// The text of a C++ file's string literals in order, a line each, with
// their escapes undone: what the file writes into pages.
std::string LiteralText(const std::string& code) {
  std::string text;
  size_t at = 0;
  while (at < code.size()) {
    size_t next = at + 1;
    if (code.compare(at, 2, "//") == 0) {
      next = code.find('\n', at);
    } else if (code.compare(at, 2, "/*") == 0) {
      next = code.find("*/", at);
    } else if (code.compare(at, 2, "R\"") == 0 && (at == 0 || !NameChar(code[at - 1]))) {
      const size_t open = code.find('(', at);
      const std::string close = ")" + code.substr(at + 2, open - at - 2) + "\"";
      const size_t end = code.find(close, open);
      if (end != std::string::npos) text += code.substr(open + 1, end - open - 1) + "\n";
      next = end == std::string::npos ? end : end + close.size();
    } else if (code[at] == '\'') {
      next = code.find('\'', at + (code.compare(at, 2, "'\\") == 0 ? 3 : 2));
      if (next != std::string::npos) ++next;
    } else if (code[at] == '"') {
      for (next = at + 1; next < code.size() && code[next] != '"'; ++next) {
        if (code[next] == '\\') ++next;
        if (next < code.size()) text += code[next];
      }
      text += '\n';  // literals apart, so that no name runs into the next
      ++next;
    }
    if (next == std::string::npos) break;
    at = next;
  }
  return text;
}

std::map<std::string, std::string> CallsInTheProgram() {
  std::map<std::string, std::string> calls;
  const std::string source = VLM_SOURCE_DIR;
  for (const char* layer :
       {"content", "generation", "plugins", "specialpages", "templates", "properties", "commands", "site"})
    for (const auto& entry : fs::recursive_directory_iterator(source + layer + "/core")) {
      const std::string extension = entry.path().extension();
      if (extension == ".cpp" || extension == ".h")
        CollectCalls(LiteralText(testing::ReadFileBytes(entry.path())), entry.path(), calls);
    }
  for (const char* data : {"program-folder", "program-archives"})
    for (const auto& entry : fs::recursive_directory_iterator(source + data)) {
      const std::string extension = entry.path().extension();
      if (extension == ".ini" || extension == ".php" || extension == ".html" || extension == ".def" ||
          extension == ".txt")
        CollectCalls(testing::ReadFileBytes(entry.path()), entry.path(), calls);
    }
  return calls;
}

// Plug-ins the pages call that no shipped script defines yet, each with what
// supplies it; one that ships or is called no more must leave this list.
const std::map<std::string, std::string> kNotShipped = {
    {"BlackAndWhite",
     "none: no control or shipped template writes its \"bwWrapper\" class, so no site of the program calls it"},
    {"mmenu_animation", "none: the template editor's preview only takes this call out of a template's page"},
    {"ranking",
     "none: the back-end keeps this call as $f->ranking_script, which no shipped script prints, and no page holds a "
     "\"ranking\" element"},
};

TEST(ShippedPlugins, EveryPluginAPageCallsIsDefined) {
  const std::map<std::string, std::string> calls = CallsInTheProgram();
  ASSERT_TRUE(calls.contains("x_tabs") && calls.contains("scrollbar") && calls.contains("easyAccordion"));

  // Every shipped script after jQuery, each in its own element, so one that
  // fails without its page leaves the others defined.
  const std::string shared = ::vlm::testing::BuiltProgramFolder() + "webtemplates/___shared/";
  std::string page = "<!DOCTYPE html><html><head><script src=\"file://" + shared + "jquery.js\"></script>\n";
  for (const auto& entry : fs::recursive_directory_iterator(::vlm::testing::BuiltProgramFolder()))
    if (entry.path().extension() == ".js" && entry.path().filename() != "jquery.js")
      page += "<script src=\"file://" + entry.path().string() + "\"></script>\n";
  const testing::TempFolder work;
  const std::string probe = work.Write("probe.html", page + "</head><body></body></html>");
  std::string names;
  for (const auto& [name, source] : calls) names += (names.empty() ? "\"" : ",\"") + name + "\"";
  const testing::PageScriptRun run = testing::RunPageScript(
      "file://" + probe, "return [" + names + "].filter((name) => typeof jQuery.fn[name] != \"function\");");
  ASSERT_TRUE(run.ran) << run.output;

  std::string expected = "[";
  for (const auto& [name, supplier] : kNotShipped) expected += (expected.size() > 1 ? ",\"" : "\"") + name + "\"";
  std::string where;
  for (const auto& [name, source] : calls) where += name + ": " + source + "\n";
  EXPECT_EQ(run.value, expected + "]") << where;
}

}  // namespace
}  // namespace vlm
