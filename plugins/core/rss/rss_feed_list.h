// The feed addresses a site's RSS widgets use, kept for the site's feed
// reader in web/vlm_data/rss_feeds.vlm.php: the reader fetches no other.
#pragma once
#include <string>
#include <vector>

namespace vlm {

std::vector<std::string> ReadRssFeedList(const std::string& projectFolder);
// Adds Address (http or https only, no control characters) to the list when
// it is missing. Throws FileError when the list cannot be written.
void NoteRssFeed(const std::string& projectFolder, const std::string& address);

}  // namespace vlm
