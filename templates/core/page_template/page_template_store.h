// A page's own copy of the template's page frame and its own CSS: where they
// are kept, saving (a copy equal to the default is not kept), restoring the
// default, and the "<css>" part of the page's CSS field.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// template_user/noframes<ID>.html, or i_noframes<ID>.html for the mobile version.
std::string PageTemplateFile(const TWebIni& settings, int pageId, bool mobile);
// The frame a page uses without its own: the template's noframes.html, or
// its MOBILE_PAGE_2 block for the mobile version.
std::string DefaultPageTemplate(const TWebIni& settings, bool mobile);

// Saves Html as the page's frame; false when it equals the default (apart
// from surrounding blanks), in which case the page's file is removed. The
// generated menu copy of a desktop page goes, so the next build makes it
// again. Throws FileError.
bool SavePageTemplate(const TWebIni& settings, int pageId, bool mobile, const std::string& html);
// Removes the page's own frame; the default's text.
std::string RestoreDefaultPageTemplate(const TWebIni& settings, int pageId, bool mobile);

// The CSS field with Css as its "<css>" part: the first part replaced (any
// case), or appended when it has none; other parts stay.
std::string PutPageCss(const std::string& field, const std::string& css);

}  // namespace vlm
