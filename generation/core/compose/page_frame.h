// Frame routines of page composition: the page's body and head taken from
// its stage-one output (the engine's page buffer), the head built when the
// page has none, and the charset declaration.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

// The page's body: an inline frame for a frameset page with a "main1" frame,
// else the body of the page buffer (whose body tag becomes the working
// frame's scratch body tag).
std::string GetPageBody(TWebTemplate& engine);

// The page's own head, from "<!DOCTYPE" through its body tag; built by
// BuildAltHeader when the page has none.
std::string GetPageHead(TWebTemplate& engine, const std::string& category);

// The template's ALT-HEADER under the project's doctype, with the page's
// meta tags, title, description and keywords (escaped for HTML) filled in.
std::string BuildAltHeader(TWebTemplate& engine, const std::string& category);

// Html with a charset meta tag after its first "<head>" (UTF-8 for projects
// writing UTF-8, else the charset's name), unless it declares a charset
// already in either form ("http-equiv=content-type" or "<meta charset=").
std::string InsertCharsetMeta(const TWebTemplate& engine, const std::string& html, int charset);

}  // namespace vlm
