/*
 * Replaces each closed URL macro with the body of the web page it names. ExpandUrlMacros scans the
 * text from left to right and asks IncludedBody for every new address, which cuts the body out of
 * what FetchPage downloads. Failures travel up as empty text, so the page is still built.
 */
#include "generation/core/macros/remote_include.h"

#include <map>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "platform/net/http_client.h"

namespace vlm {
namespace {

constexpr std::size_t kMaxBody = 2 * 1024 * 1024;

// The page at Address, or "" when it cannot be fetched within the limits.
std::string FetchPage(const std::string& address) {
  if (!StartsTextAscii(address, "http://") && !StartsTextAscii(address, "https://")) return {};
  std::string body;
  bool tooLarge = false;
  net::DownloadOptions options;
  options.connectTimeoutSeconds = 15;
  options.totalTimeoutSeconds = 30;
  options.allowedProtocols = "http,https";
  net::DownloadResult result = net::Download(
      address,
      [&](const char* data, std::size_t size) {
        // The size is tested before the append, so the body never grows past the limit. The flag
        // is kept apart from the result so that a partly loaded page is dropped as a whole.
        if (body.size() + size > kMaxBody) {
          tooLarge = true;
          return false;
        }
        body.append(data, size);
        return true;
      },
      options);
  if (!result.ok || tooLarge) return {};
  return body;
}

std::string IncludedBody(const std::string& address) {
  const std::string page = FetchPage(address);
  if (page.empty()) return {};
  // The cut starts behind the page's own opening body tag, whatever attributes it has; when none
  // is found the macro gives empty text.
  const std::string bodyTag = GetBodyTag(page);
  std::string inner = bodyTag.empty() ? std::string() : ExtractBetween(page, bodyTag, "</body>");
  const std::string base = address.substr(0, address.rfind('/') + 1);
  return ReplaceAll(inner, "src=\"../", "src=\"" + base);
}

}  // namespace

std::string ExpandUrlMacros(const std::string& html) {
  std::string text = html;
  std::map<std::string, std::string> fetched;  // one download per address
  size_t from = 0;
  while ((from = FindAsciiNoCase(text, "%URL(", from)) != std::string::npos) {
    // The 5 is the length of the macro's opening "%URL(", and the 2 added to close below is that
    // of ")%".
    size_t close = text.find(")%", from + 5);
    if (close == std::string::npos) break;
    const std::string address = text.substr(from + 5, close - from - 5);
    // A failed address stays in the map with empty text, so repeating it costs no second wait for
    // the timeouts.
    auto [entry, isNew] = fetched.try_emplace(address);
    if (isNew) entry->second = IncludedBody(address);
    text.replace(from, close + 2 - from, entry->second);
    // An included page's own macros are not followed: no page includes itself.
    from += entry->second.size();
  }
  return text;
}

}  // namespace vlm
