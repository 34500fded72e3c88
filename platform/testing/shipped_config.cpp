/*
 * Turns a packaged configuration file into one for a test: lines that set a changed key are kept
 * as comments, and the new settings are appended at the end. Directive keys are compared without
 * regard to case, the others exactly.
 */
#include "platform/testing/shipped_config.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vlm::testing {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string KeyOf(const std::string& line, ConfigSyntax syntax) {
  size_t start = 0;
  while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
  // Blank lines and comments have no key, so they are copied as they are.
  if (start == line.size() || line[start] == '#') return {};
  size_t end = start;
  // A directive's key ends at white space, the other syntax's at "=": "Port 21" gives "port",
  // "listen=NO" gives "listen".
  const auto inKey = [&](char c) {
    return syntax == ConfigSyntax::kDirective ? !std::isspace(static_cast<unsigned char>(c)) : c != '=';
  };
  while (end < line.size() && inKey(line[end])) ++end;
  const std::string key = line.substr(start, end - start);
  return syntax == ConfigSyntax::kDirective ? Lower(key) : key;
}

}  // namespace

std::string ShippedConfig(const std::string& shippedFile, ConfigSyntax syntax, const ConfigChanges& changes) {
  std::ifstream in(shippedFile);
  if (!in) throw std::runtime_error("cannot read " + shippedFile);
  const auto changed = [&](const std::string& key) {
    return std::any_of(changes.begin(), changes.end(), [&](const auto& change) {
      return (syntax == ConfigSyntax::kDirective ? Lower(change.first) : change.first) == key;
    });
  };
  std::ostringstream text;
  for (std::string line; std::getline(in, line);) {
    const std::string key = KeyOf(line, syntax);
    // With a directive change of port to 2121, "Port 21" becomes "# changed below: Port 21" and
    // "port 2121" follows at the end.
    text << (!key.empty() && changed(key) ? "# changed below: " : "") << line << "\n";
  }
  text << "\n# Changed to run privately for a test\n";
  // A change is written even when the file never set its key, and the list's order is kept.
  for (const auto& [key, value] : changes)
    text << key << (syntax == ConfigSyntax::kDirective ? " " : "=") << value << "\n";
  return text.str();
}

}  // namespace vlm::testing
