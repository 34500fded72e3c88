// The HTML code widget: HTML the user typed, carried escaped in its marker,
// with "<file>name</file>" includes of files of the project.
#pragma once
#include <string>

namespace vlm {

// The code of a tag or marker (between "<CODE>" and "</CODE>", or the older
// "&CODE=" up to "&%"; "&#44" read as ","), URL-decoded.
std::string HtmlCodeOf(const std::string& tag);
// The code object's marker for a page of Charset (-1: the project writes
// UTF-8, and the marker says whether the code is "Not As Unicode"). Code is
// UTF-8; for any other charset it is stored in the charset's code page.
std::string BuildHtmlCodePlugin(const std::string& code, int charset, bool notAsUnicode);

struct HtmlCodeObject {
  std::string code;  // UTF-8
  bool notAsUnicode = false;
};
// The code of an object's marker for a page of Charset; older objects with
// "&CODE=" hold "%" + two hex digits per byte, "#%" + four per character.
HtmlCodeObject ReadHtmlCodeObject(const std::string& marker, int charset);

// Code holding a page's own <html>, <head> or <body> cannot go into a page.
bool HoldsPageLevelTags(const std::string& code);
inline constexpr char kPageLevelTagsRefused[] = "<body> <head> <html> tags are not allowed inside page!";

// A preset's text with every "%SITE_URL%" (any case) replaced by the site's
// address, "http://" put before a bare "www." address; an empty address
// keeps the placeholder.
std::string WithSiteUrl(const std::string& text, const std::string& siteUrl);

// HtmlCodeOf(Marker) as UTF-8 for a page of Charset, with its includes
// expanded.
std::string ExpandHtmlCodePlugin(const std::string& marker, const std::string& projectFolder, int charset);

// Every "<file>name</file>" replaced by the text of that file of the project
// folder. A name that would lead out of the project folder, or a missing
// file, gives an empty text; an include without "</file>" stays as written,
// and includes inside included files are followed only a few levels deep.
std::string ExpandFileIncludes(std::string html, const std::string& projectFolder);

}  // namespace vlm
