// The site's own address as the site's scripts meet it: vlm_data/vlm_site.php,
// a PHP file that only defines it (a request for it shows nothing). Feeds,
// their caches and the owner's mails link to this address, never to the one
// a request's Host header names.
#pragma once

namespace vlm {

class TWebIni;
struct AdminFolders;

void WriteSiteAddressScript(const TWebIni& settings, const AdminFolders& folders);

}  // namespace vlm
