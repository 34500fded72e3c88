// Opens an address (a web URL or a file:// URL) with the desktop's default
// handler: the default browser for pages.
#pragma once
#include <string>

namespace vlm {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the desktop accepted the address.
  virtual bool OpenUrl(const std::string& url) = 0;
};

UrlOpener& urlOpener();
UrlOpener* setUrlOpener(UrlOpener* opener);  // nullptr: back to "opens nothing"

// Opens the address; when no browser starts, says so in a message box
// instead of leaving the user waiting for a window that never comes.
bool OpenUrlOrSay(const std::string& url);
void SayBrowserDidNotStart(const std::string& url);

// A local path as a file:// URL ("/a b/c.html" → "file:///a%20b/c.html").
std::string LocalFileUrl(const std::string& path);

}  // namespace vlm
