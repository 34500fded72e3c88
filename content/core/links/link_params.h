// The parameter text a hyperlink in page content carries instead of finished
// markup: the URL, then "&key=value" pairs ("page.html&target=\"_blank\"&linktype=1&").
// The link dialogs, the link and item writers and the lightbox attributes all
// read the keys through LinkParam, so they agree on how a key is found.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Link kinds, the item index of the link dialog's kind list.
enum LinkKind : int {
  kLinkUrl = 0,
  kLinkInternalPage = 1,
  kLinkMailto = 2,
  kLinkPicture = 3,
  kLinkExternalFile = 4,
  kLinkFileDownload = 5,
  kLinkHistoryBack = 6,
  kLinkWindowClose = 7,
  kLinkJavascriptVoid = 8,
  kLinkAddToFavourites = 9,
  kLinkPrintPage = 10,
  kLinkThisPageUrl = 11,
  kLinkOnlineAdministration = 12,
};

// The value of "&" + key + "=": the key found without regard to case, its
// first occurrence, the value running to the next "&" (or to the end). A
// missing key gives "".
std::string LinkParam(std::string_view params, std::string_view key);

// The URL part: everything before the first "&" (the whole text without one).
std::string_view LinkParamsUrl(std::string_view params);

}  // namespace vlm
