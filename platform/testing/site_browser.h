// A visitor of a site a test serves: requests through curl with a cookie jar
// of its own (so each browser has its own session), answers with their
// status, redirect and body.
#pragma once
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {

struct HttpAnswer {
  int status = 0;
  std::string location;  // the Location header, "" when none
  std::string head;      // the status line and every header, lines ending CR LF but the last
  std::string body;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

class SiteBrowser {
 public:
  // BaseUrl: "http://127.0.0.1:PORT"; Jar: a file of the test's own.
  SiteBrowser(std::string baseUrl, std::string jar) : base_(std::move(baseUrl)), jar_(std::move(jar)) {}

  // The same visitor (its session too) sending Header ("Host: evil.example")
  // with every request.
  SiteBrowser WithHeader(const std::string& header) const {
    SiteBrowser browser = *this;
    browser.headers_.push_back(header);
    return browser;
  }

  HttpAnswer Get(const std::string& path) const { return Request(path, nullptr); }
  HttpAnswer Post(const std::string& path, const FormFields& fields) const { return Request(path, &fields); }
  // A multipart form: Fields as texts, Files as field name and file path.
  HttpAnswer PostFiles(const std::string& path, const FormFields& fields, const FormFields& files) const {
    return Request(path, &fields, &files);
  }

 private:
  static std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

  HttpAnswer Request(const std::string& path, const FormFields* fields, const FormFields* files = nullptr) const {
    std::string command = "curl -s -i --max-time 30 -c " + Quoted(jar_) + " -b " + Quoted(jar_);
    for (const std::string& header : headers_) command += " -H " + Quoted(header);
    if (files != nullptr) {
      for (const auto& [name, value] : *fields) command += " --form-string " + Quoted(name + "=" + value);
      for (const auto& [name, file] : *files) command += " -F " + Quoted(name + "=@" + file);
    } else if (fields != nullptr) {
      command += " -X POST --data ''";
      for (const auto& [name, value] : *fields) command += " --data-urlencode " + Quoted(name + "=" + value);
    }
    const std::string raw = CommandOutput(command + " " + Quoted(base_ + path));
    HttpAnswer answer;
    const size_t end = raw.find("\r\n\r\n");
    answer.head = raw.substr(0, end);
    const std::string& head = answer.head;
    answer.body = end == std::string::npos ? std::string() : raw.substr(end + 4);
    if (head.rfind("HTTP/", 0) == 0) answer.status = std::atoi(head.c_str() + head.find(' ') + 1);
    for (const char* name : {"\r\nLocation: ", "\r\nlocation: "}) {
      const size_t at = head.find(name);
      if (at != std::string::npos) answer.location = head.substr(at + 12, head.find("\r\n", at + 2) - at - 12);
    }
    return answer;
  }

  std::string base_;
  std::string jar_;
  std::vector<std::string> headers_;
};

// The tidy errors of a page the site answered ("" when it has none).
inline std::string AnswerTidyErrors(const std::string& html) {
  TempFolder folder;
  const std::string file = folder.Write("page.html", html);
  const CommandResult tidy = RunCommand("tidy -e -q '" + file + "'");
  return tidy.exitCode < 2 ? std::string() : tidy.output;
}

// The value of the first hidden CSRF field of a page ("" when none).
inline std::string CsrfTokenIn(const std::string& html) {
  const std::string mark = "name=\"csrf\" value=\"";
  const size_t at = html.find(mark);
  if (at == std::string::npos) return {};
  const size_t start = at + mark.size();
  return html.substr(start, html.find('"', start) - start);
}

}  // namespace vlm::testing
