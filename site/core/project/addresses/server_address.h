// The address of the current page on the web server, for the view that
// shows it there.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// The administration address of the page Page stands on: the central
// administration for a login page, the page's "index" action for the
// script pages and the order administration for shops and catalogs, each
// only once the upload list shows the page was uploaded. "" when the page
// has none or was not uploaded.
std::string ServerPageAddress(Dataset& page, Dataset* lookup, const TWebIni& settings);

}  // namespace vlm
