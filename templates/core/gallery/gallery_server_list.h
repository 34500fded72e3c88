// The gallery's copy of the template server's list: fetched once per run
// into data/, installed into the store, and dropped again when the gallery
// closes.
#pragma once
#include <string>

namespace vlm {

// Unless fetched already in this run: the list fetched into
// data/templatesxm_v5.ini and, when it arrived, installed. A failed fetch
// keeps the store's list and is tried again next time.
void FetchGalleryServerList(const std::string& date);
// The fetched copy over the store's; webtemplates.js goes when the number
// of lines changed.
void InstallServerList();
// The run flag, for tests.
void ForgetGalleryServerListFetch();

// The lists the gallery holds while it is open: the store's server list and
// the user template list (regenerated first when missing).
void LoadGalleryLists();
// The user template list written back, the fetched copy deleted.
void SaveGalleryLists();

// The address of a style's preview site: "template_sites" of
// data/paths.ini, else the server's "/sites/", then template/style/nf.
std::string GalleryPreviewSite(const std::string& templateName, const std::string& styleName);

}  // namespace vlm
