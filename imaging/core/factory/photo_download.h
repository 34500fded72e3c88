// Fetching the picture a user chose on the photo picker page.
#pragma once
#include <string>

namespace vlm {

// True when the page title names a chosen picture (it holds ".jpg").
bool IsPickedPictureTitle(const std::string& title);

// The file name a picked address is stored under: the last part of its path
// without query or fragment, when the address is http or https and that part
// is a single name with a picture extension (".jpg", ".jpeg", ".gif",
// ".png"); "" otherwise.
std::string PickedPictureFileName(const std::string& url);

// Folder + the picked name: reused when it exists, else downloaded into it
// (TLS verified, time-outs, written whole or not at all). "" when the
// address is refused or the download failed.
std::string DownloadPickedPicture(const std::string& url, const std::string& folder);

}  // namespace vlm
