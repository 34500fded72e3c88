/*
 * Reads and extends a site's list of feed addresses. Adding loads the whole list, appends one
 * address and writes the file anew; the reader depends on the line layout the writer produces.
 */
#include "plugins/core/rss/rss_feed_list.h"

#include <algorithm>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/php_literal.h"

namespace vlm {
namespace {

// The folder must end with a separator, since the path is joined as it is.
std::string RssFeedListFile(const std::string& projectFolder) {
  return projectFolder + "web/vlm_data/rss_feeds.vlm.php";
}

// The list is a data file of the site's scripts: a first line that stops it
// when requested, then a JSON array, one address a line.
std::string RssJsonText(const std::string& text) {
  // A slash is escaped too: a/b becomes "a\/b". Control characters are not escaped, so NoteRssFeed
  // has to refuse them first.
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\' || c == '/') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Skips the opening quote and stops at the next unescaped one, which leaves out the comma after
// it.
std::string RssFromJsonText(const std::string& line) {
  std::string text;
  for (size_t i = 1; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    text += line[i];
  }
  return text;
}

}  // namespace

std::vector<std::string> ReadRssFeedList(const std::string& projectFolder) {
  std::vector<std::string> feeds;
  const std::string text = LoadTextFile(RssFeedListFile(projectFolder));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // The PHP line and the brackets do not start with a quote and are passed over.
    if (line.starts_with("\"")) feeds.push_back(RssFromJsonText(line));
    start = end + 1;
  }
  return feeds;
}

void NoteRssFeed(const std::string& projectFolder, const std::string& address) {
  const std::string lower = LowerAscii(address);
  if (!(lower.starts_with("http://") || lower.starts_with("https://")) || HasControlCharacter(address)) return;
  std::vector<std::string> feeds = ReadRssFeedList(projectFolder);
  // The comparison is exact, although the scheme test ignores case.
  if (std::find(feeds.begin(), feeds.end(), address) != feeds.end()) return;
  feeds.push_back(address);
  std::string text = "<?php exit; ?>\n[\n";
  for (size_t i = 0; i < feeds.size(); ++i) text += RssJsonText(feeds[i]) + (i + 1 < feeds.size() ? ",\n" : "\n");
  std::filesystem::create_directories(projectFolder + "web/vlm_data/");
  SaveTextFile(RssFeedListFile(projectFolder), text + "]\n");
}

}  // namespace vlm
