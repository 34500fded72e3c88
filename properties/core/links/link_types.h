// The link types of the URL group: the entries of its list, the action code
// each one runs, and the addresses the fixed ones write. The entry's index is
// what a link stores; the code says what choosing the entry does.
#pragma once
#include <string>
#include <vector>

namespace vlm {

namespace link_code {
inline constexpr int kUrl = 0;
inline constexpr int kInternalPage = 1;
inline constexpr int kMailto = 2;
inline constexpr int kPicture = 3;
inline constexpr int kExternalFile = 4;
inline constexpr int kFileDownload = 6;
inline constexpr int kLogoff = 11;
}  // namespace link_code

struct LinkTypeEntry {
  std::string entry;
  int code = 0;
};

// The thirteen fixed entries, then "logoff (password protected pages)" on a
// protected page and "Administrator page" on the page kinds that have one.
std::vector<LinkTypeEntry> LinkTypeEntries(bool protectedPage, int pageType);

// The address a fixed link type writes (codes 7 to 10 and 12 to 15); "" for
// the others.
std::string FixedLinkTypeUrl(int code);

// The logoff link of a protected page whose login page is LoginPage (its
// "Icon"); without one, or on an unprotected page, the message to show.
struct LogoffLink {
  std::string url;
  std::string message;
};
LogoffLink MakeLogoffLink(bool protectedPage, int loginPage, int pageId);

}  // namespace vlm
