/*
 * Gives access to the replaceable services that open addresses and start programs; until others
 * are installed, the defaults do nothing and answer false. OpenUrlOrSay asks the opener first and
 * turns a refusal into a message through the message sink. Callers still get the false and can
 * react to it.
 */
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/process_starter.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/web/webtext_url.h"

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

auto& OpenerSlot() { return SlotWithDefault<UrlOpener, NoUrlOpener>(); }
auto& StarterSlot() { return SlotWithDefault<ProcessStarter, NoProcessStarter>(); }

}  // namespace

UrlOpener& urlOpener() { return OpenerSlot().get(); }
UrlOpener* setUrlOpener(UrlOpener* opener) { return OpenerSlot().set(opener); }
ProcessStarter& processStarter() { return StarterSlot().get(); }
ProcessStarter* setProcessStarter(ProcessStarter* starter) { return StarterSlot().set(starter); }

bool OpenUrlOrSay(const std::string& url) {
  if (urlOpener().OpenUrl(url)) return true;
  SayBrowserDidNotStart(url);
  return false;
}

void SayBrowserDidNotStart(const std::string& url) {
  ShowMessage("No web browser could be started to show " + url + ".", kIconError);
}

std::string LocalFileUrl(const std::string& path) {
  return "file://" + PercentEncode(ToSlashPath(path), "/-._~!$&'()*+,;=:@");
}

}  // namespace vlm
