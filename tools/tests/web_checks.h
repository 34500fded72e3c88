// Running tools/web_checks/check_pages.mjs over a served site and holding
// what it finds against a test's list of known findings.
#pragma once
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {

struct WebFinding {
  std::string page;   // as the job named it ("en/home.html")
  std::string check;  // "html-validate:RULE", "axe:RULE@WIDTH", "page-error@WIDTH", "sideways-scroll@WIDTH", …
  std::string detail;
};

// A finding a test knows of: in Style ("*" every style), on Page, by Check;
// Owner is the branch of work that mends it.
struct ExpectedFinding {
  const char* style;
  const char* page;
  const char* check;
  const char* owner;
};

struct WebCheckRun {
  bool ran = false;
  std::string output;  // everything the checker printed
  std::vector<WebFinding> findings;
};

// "" when node, chromium and the checker's npm packages are there; else a
// message naming what is missing.
inline std::string MissingWebCheckTools(const std::string& sourceDir) {
  std::string missing;
  for (const char* program : {"node", "chromium"})
    if (RunCommand(std::string("command -v ") + program).exitCode != 0) missing += std::string(" ") + program;
  const std::string modules = sourceDir + "tools/web_checks/node_modules/";
  for (const char* package : {"html-validate", "axe-core", "chrome-remote-interface"})
    if (!std::filesystem::exists(modules + package + "/package.json")) missing += std::string(" npm:") + package;
  if (missing.empty()) return {};
  return "web checks skipped, missing:" + missing +
         " (scripts/install-deps installs them; the npm packages by `npm ci` in tools/web_checks)";
}

// The site's pages below Web (relative, sorted): its .html files but the
// page parts and stores that are no pages of their own.
inline std::vector<std::string> SitePages(const std::string& web) {
  namespace fs = std::filesystem;
  std::vector<std::string> pages;
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
    const std::string relative = fs::relative(entry.path(), web).generic_string();
    if (relative.starts_with("documents/") || relative.starts_with("vlm_data/") || relative.starts_with("rnd/"))
      continue;
    pages.push_back(relative);
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Checks Pages of the site at Base ("http://127.0.0.1:PORT") at 1366 and
// 375 px; requests to Hosts (services the site's owner chose) are allowed.
inline WebCheckRun RunWebChecks(const std::string& sourceDir, const std::string& base,
                                const std::vector<std::string>& pages, const std::vector<std::string>& hosts) {
  const auto list = [](const std::vector<std::string>& items) {
    std::string json;
    for (const std::string& item : items) json += (json.empty() ? "\"" : ",\"") + item + "\"";
    return "[" + json + "]";
  };
  const TempFolder folder;
  const std::string job = folder.Write("job.json", "{\"base\":\"" + base + "\",\"pages\":" + list(pages) +
                                                       ",\"widths\":[1366,375],\"hosts\":" + list(hosts) + "}");
  WebCheckRun run;
  const CommandResult result = RunCommand("node '" + sourceDir + "tools/web_checks/check_pages.mjs' '" + job + "'");
  run.ran = result.exitCode == 0;
  run.output = result.output;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find('\t');
    const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    run.findings.push_back(
        {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
  }
  return run;
}

// One message per finding not in Expected for Style, and per expected row
// of Style on a page in Pages that was not found.
inline std::vector<std::string> CompareFindings(const std::vector<WebFinding>& findings,
                                                const std::vector<ExpectedFinding>& expected, const std::string& style,
                                                const std::vector<std::string>& pages) {
  std::vector<std::string> problems;
  const auto applies = [&](const ExpectedFinding& row) {
    return (row.style == std::string("*") || row.style == style) &&
           std::find(pages.begin(), pages.end(), row.page) != pages.end();
  };
  for (const WebFinding& finding : findings) {
    const bool known = std::any_of(expected.begin(), expected.end(), [&](const ExpectedFinding& row) {
      return applies(row) && finding.page == row.page && finding.check == row.check;
    });
    if (!known) problems.push_back(style + ": " + finding.page + ": " + finding.check + ": " + finding.detail);
  }
  for (const ExpectedFinding& row : expected) {
    if (!applies(row)) continue;
    const bool found = std::any_of(findings.begin(), findings.end(), [&](const WebFinding& finding) {
      return finding.page == row.page && finding.check == row.check;
    });
    if (!found)
      problems.push_back(style + ": " + row.page + ": " + row.check + " is gone: delete its row (" + row.owner + ")");
  }
  return problems;
}

}  // namespace vlm::testing
