// A server's configuration as its package ships it, changed only where a
// private server for one test must differ (its port, files, user): the
// shipped lines that set a changed key are left out and the changed values
// follow at the end.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vlm::testing {

enum class ConfigSyntax {
  kDirective,       // "Key value", keys in any case (proftpd)
  kKeyEqualsValue,  // "key=value" (vsftpd)
};

using ConfigChanges = std::vector<std::pair<std::string, std::string>>;

// Throws std::runtime_error when the shipped file cannot be read.
std::string ShippedConfig(const std::string& shippedFile, ConfigSyntax syntax, const ConfigChanges& changes);

}  // namespace vlm::testing
