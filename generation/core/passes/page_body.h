// A generated page body finished with the page's own settings: the body
// tag's attributes (its background), the page's head scripts and, for
// online-editable pages, the editable-area tags and the page's data file.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// The body attributes of the page Page stands on: W_PAGEBODYTAG, or the
// project's BACKGROUNDTAG when that is empty; without a colour of its own a
// "background:" takes the template's page background colour (unless
// TEMPLTRANPBG). For the intro page and root pages the url() picture, one
// plain name, is copied from the project's images/ into web/ when web/ lacks
// it. Blanks in the url() become "%20".
std::string GetPageBodyBackground(Dataset& page, TWebIni& settings);

// The page's opening body tag with Attributes added before its ">".
std::string AddBodyAttributes(const std::string& html, const std::string& attributes);

// Body attributes, then (not for mobile pages) the W_PAGESCRIPTS scripts at
// the head's scripts marker, then for online-editable pages of the page table
// the edit script, the area tags and, without MySQL, the empty data file
// web/vlm_data/<id>.vlm.php. A data file that cannot be written is reported
// and the page goes on.
std::string ApplyPageBodyAndScripts(Dataset& page, const std::string& html, bool mobile, TWebIni& settings);

}  // namespace vlm
