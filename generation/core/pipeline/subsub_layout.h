// The sub-sub layout: while the menus do not show the pages of the third
// level (SUBSUBINMENU clear), a top-level page that owns such pages, and each
// of them, is laid out in the template's "specials" pages with a sub-sub
// menu of its own.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// Layout page Name of the template (site.ini block Name + ".xm1") with the
// browse-layout sizes and the page header macro filled in.
std::string LoadSpecialsTemplate(const TWebIni& settings, const std::string& name);

// The layout page's body tag styled with the page's background: from the
// body attributes, or, without them, the template's back.jpg laid out as
// EditorStyle (the page document's background style) says. Below a header
// the picture starts under it.
std::string ApplyBodyBackground(const TWebIni& settings, const std::string& bodyAttributes, const std::string& html,
                                bool hasHeader, int editorStyle);

// The page Pages stands on laid out with its sub-sub menu; the record stays
// current. Without REFRESHALL an unchanged page keeps its body.
std::string ComposeSubSubLayout(const TWebIni& settings, Dataset& pages, const std::string& html, int editorStyle);

}  // namespace vlm
