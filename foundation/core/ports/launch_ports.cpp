#include "foundation/core/hex_digits.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/process_starter.h"
#include "foundation/core/ports/url_opener.h"

namespace vlm {
namespace {

class NoUrlOpener final : public UrlOpener {
 public:
  bool OpenUrl(const std::string&) override { return false; }
};

class NoProcessStarter final : public ProcessStarter {
 public:
  bool StartDetached(const std::string&, const std::vector<std::string>&) override { return false; }
};

bool KeepsInUrl(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("/-._~!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

namespace {
auto& OpenerSlot() { return SlotWithDefault<UrlOpener, NoUrlOpener>(); }
auto& StarterSlot() { return SlotWithDefault<ProcessStarter, NoProcessStarter>(); }
}  // namespace

UrlOpener& urlOpener() { return OpenerSlot().get(); }
UrlOpener* setUrlOpener(UrlOpener* opener) { return OpenerSlot().set(opener); }
ProcessStarter& processStarter() { return StarterSlot().get(); }
ProcessStarter* setProcessStarter(ProcessStarter* starter) { return StarterSlot().set(starter); }

std::string LocalFileUrl(const std::string& path) {
  std::string url = "file://";
  for (unsigned char c : path) {
    if (c == '\\') c = '/';
    if (KeepsInUrl(c)) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      AppendHexByte(url, c);
    }
  }
  return url;
}

}  // namespace vlm
