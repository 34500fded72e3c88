// A page's own frame: the template's page HTML that the page-HTML window lets
// advanced users change for one page, for the site and for mobile devices.
#pragma once

#include "site/core/ports/page_view_port.h"

namespace vlm {

class Dataset;
class TWebIni;

// Loads template_user/noframes<id>.html ("Custom Page Template Loaded!"), or
// else the template's noframes.html ("Advanced Users Only!"), with the page's
// CSS from W_PAGECSS, into the page-HTML window. Page stands on the page.
void LoadCustomPageTemplate(int pageId, Dataset& page, const TWebIni& settings);
// The same for the mobile page: i_noframes<id>.html, else the template's
// MOBILE_PAGE_2 block; the CSS from W_MOBILECSS.
void LoadCustomMobileTemplate(int pageId, Dataset& page, const TWebIni& settings);
// That mobile frame itself, for a form hosted elsewhere (the mobile page dialog).
PageFrameText CustomMobileTemplate(int pageId, Dataset& page, const TWebIni& settings);

}  // namespace vlm
