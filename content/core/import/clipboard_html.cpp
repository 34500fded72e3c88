/*
 * Reads and writes the clipboard's HTML format, whose text header gives byte offsets into the same
 * data. ParseClipboardHtml cuts out the HTML and makes the fragment offsets relative to it, and
 * ComposeClipboardHtml builds the header for HTML from elsewhere. ClipboardBaseAddress turns a
 * source address, such as the one parsed, into the folder that completes relative addresses.
 */
#include "content/core/import/clipboard_html.h"

#include <algorithm>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

constexpr std::string_view kStartFragment = "<!--StartFragment-->";
constexpr std::string_view kEndFragment = "<!--EndFragment-->";

// A missing key means the data is not clipboard HTML and is passed over quietly, while a key
// without a number is reported as an error.
enum class KeyState { Missing, NoNumber, Read };

// The decimal digits right after the first occurrence of the key; numbers
// beyond any clipboard's size saturate.
KeyState ReadHeaderNumber(std::string_view data, std::string_view key, long& value) {
  const std::size_t at = data.find(key);
  if (at == std::string_view::npos) return KeyState::Missing;
  std::size_t i = at + key.size();
  // The digit must follow at once: a blank or a minus sign after the key counts as no number.
  if (i >= data.size() || data[i] < '0' || data[i] > '9') return KeyState::NoNumber;
  value = 0;
  for (; i < data.size() && data[i] >= '0' && data[i] <= '9'; ++i)
    value = std::min<long>(value * 10 + (data[i] - '0'), 1L << 40);
  return KeyState::Read;
}

// Gives the rest of the line after the key, up to the end of the data if no line break follows,
// and an empty text if the key is absent.
std::string HeaderLine(std::string_view data, std::string_view key) {
  const std::size_t at = data.find(key);
  if (at == std::string_view::npos) return "";
  const std::string_view rest = data.substr(at + key.size());
  return std::string(rest.substr(0, rest.find_first_of("\r\n")));
}

}  // namespace

ClipboardHtmlParse ParseClipboardHtml(std::string_view data) {
  ClipboardHtmlParse result;
  if (!data.starts_with("Version:")) return result;
  long offsets[4] = {};
  constexpr std::string_view kKeys[4] = {"StartHTML:", "EndHTML:", "StartFragment:", "EndFragment:"};
  for (int k = 0; k < 4; ++k) {
    switch (ReadHeaderNumber(data, kKeys[k], offsets[k])) {
      case KeyState::Missing: return result;
      case KeyState::NoNumber:
        result.error = "clipboard HTML: \"" + std::string(kKeys[k]) + "\" is not followed by a number";
        return result;
      case KeyState::Read: break;
    }
  }
  // With 100 bytes of data, StartHTML 40 and EndHTML 500, the end becomes 100 and the HTML is 60
  // bytes long.
  const long size = static_cast<long>(data.size());
  const long start = std::min(offsets[0], size);
  const long end = std::clamp(offsets[1], start, size);
  ClipboardHtml clip;
  clip.html = std::string(data.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
  const long length = end - start;
  // Header offsets count from the start of the data, these from the start of the HTML. In that
  // example StartFragment 60 becomes 20, and an EndFragment of 50 would be 10 but is raised to 20,
  // leaving an empty fragment.
  clip.fragmentStart = std::clamp(offsets[2] - start, 0L, length);
  clip.fragmentEnd = std::clamp(offsets[3] - start, clip.fragmentStart, length);
  clip.sourceUrl = HeaderLine(data, "SourceURL:");
  result.data = std::move(clip);
  return result;
}

ClipboardBase ClipboardBaseAddress(std::string_view sourceUrl) {
  ClipboardBase base;
  if (sourceUrl.empty()) return base;
  if (StartsTextAscii(sourceUrl, "file:")) {
    std::string_view rest = sourceUrl.substr(5);
    if (rest.starts_with("//")) rest.remove_prefix(2);
    // Nine characters are removed, not ten, so the slash stays and the path looks the same as one
    // without a host.
    if (StartsTextAscii(rest, "localhost/")) rest.remove_prefix(9);
    std::string path = ToSlashPath(UrlDecode(rest));
    // "file:///C:/dir/p.html" names a drive.
    if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
    // Without any slash rfind gives npos, and adding 1 wraps to 0, so the address is empty.
    base.address = path.substr(0, path.rfind('/') + 1);
    base.local = true;
    return base;
  }
  const std::size_t marker = sourceUrl.find("://");
  if (marker != std::string_view::npos) {
    const std::size_t slash = sourceUrl.rfind('/');
    base.address = slash > marker + 2 ? std::string(sourceUrl.substr(0, slash + 1)) : std::string(sourceUrl) + "/";
    return base;
  }
  const std::string path = ToSlashPath(std::string(sourceUrl));
  base.address = path.substr(0, path.rfind('/') + 1);
  base.local = !base.address.empty();
  return base;
}

std::string ComposeClipboardHtml(std::string_view html, std::string_view sourceUrl) {
  std::size_t fragmentStart = 0, fragmentEnd = html.size();
  if (const std::size_t open = html.find(kStartFragment); open != std::string_view::npos) {
    const std::size_t close = html.find(kEndFragment, open + kStartFragment.size());
    if (close != std::string_view::npos) {
      // The markers themselves stay in the HTML but lie outside the fragment.
      fragmentStart = open + kStartFragment.size();
      fragmentEnd = close;
    }
  }
  std::string source(sourceUrl);
  // A line break inside the address would end its header line early.
  std::erase_if(source, [](char c) { return c == '\r' || c == '\n'; });
  const auto header = [&](std::size_t offset) {
    // The fixed width of ten digits keeps the header equally long whatever the numbers are.
    const auto number = [](std::size_t n) { return ZeroPadInt(static_cast<int>(n), 10); };
    return "Version:0.9\r\nStartHTML:" + number(offset) + "\r\nEndHTML:" + number(offset + html.size()) +
           "\r\nStartFragment:" + number(offset + fragmentStart) + "\r\nEndFragment:" + number(offset + fragmentEnd) +
           "\r\n" + (source.empty() ? "" : "SourceURL:" + source + "\r\n");
  };
  // The offsets depend on the header's own length, so it is built once with 0 to measure it and
  // again with that length.
  return header(header(0).size()) + std::string(html);
}

}  // namespace vlm
