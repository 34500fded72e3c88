// The template's sections and the page's marked blocks put in their places
// in a composed page: body, doc-top and head sections by category, blocks
// moved to the page's top or bottom, the sub-pages block, the crumbs, the
// footer's styles and the header picture's rule.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

// BODY\ after the body tag, /BODY before "</body>" (MOBILE_ for mobile pages).
std::string InsertBodySection(const TWebTemplate& engine, const std::string& html, const std::string& category,
                              bool mobile);
std::string InsertBodyEndSection(const TWebTemplate& engine, const std::string& html, const std::string& category,
                                 bool mobile);
// DOC_TOP (or the page's "<!--doc_top-->" block) in front of the page unless
// it holds "%NODOCTOP%", the "<!--body_top-->" block after the body tag, and
// the loader of responsive templates.
std::string InsertDocTopSection(const TWebTemplate& engine, const std::string& html, const std::string& pageFolder,
                                const std::string& category, bool mobile);
// HEAD_TOP after "</title>", HEAD_BOTTOM before "</head>".
std::string InsertHeadSections(const TWebTemplate& engine, const std::string& html, const std::string& category);
// The "<!--doc_bottom-->" block to the page's end, "<!--body_bottom-->" before "</body>".
std::string MoveDocBottom(const std::string& html);
std::string MoveBodyBottom(const std::string& html);
// The "<!--subpages-->" block kept (markers gone) or removed.
std::string ApplySubpagesBlock(const std::string& html, bool keep);
// "%W_CATEGORY_URL%" from the active main-menu link, and the parent page's
// name and address (UTF-8, escaped for HTML here) for the sub-page crumb.
std::string ExpandBreadcrumbMacros(const TWebTemplate& engine, const std::string& html, const std::string& parentName,
                                   const std::string& parentAddress);
// The footer's style element moved from the page body into its head.
std::string MoveFooterStyle(const std::string& html, const std::string& footerText);
// The header picture rule of art templates, for the category or the page,
// appended to the engine's page CSS.
void AddHeaderImageCss(TWebTemplate& engine, const std::string& decodedCategory);
// Css into the page's head: into the first style element of the head (of the
// whole page with WholePage), else in a new one after "<!--endscripts-->".
std::string InsertPageCss(const std::string& html, const std::string& css, bool wholePage);

}  // namespace vlm
