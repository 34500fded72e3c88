// How a finished page loads jQuery: only when something on the page calls
// it, and deferred, so that it never holds up the page's first paint.
#pragma once
#include <string>

namespace vlm {

// Html's jQuery tag ("jquery.js", or a "jquery.min.js" from a content
// network) leaves the page when nothing else on it names jQuery ("$(",
// "$.", "jQuery", a jQuery plug-in file). Otherwise it loads deferred, with
// the plug-in files after it, and every inline script that calls jQuery runs
// when the document is parsed (after the deferred scripts): its top-level
// functions and variables are still global. The "jquery_utils.js" tag loads
// deferred in both cases, as its functions work without jQuery; inline calls
// of its functions wait for it the same way. Code inside
// PHP blocks is left alone. A page without a jQuery tag is returned as it is.
std::string LoadJqueryWhereUsed(const std::string& html);

// Code that runs once the document is parsed, after the deferred scripts
// (at once when that has happened already), with the functions and variables
// it declares at the start of a line still global.
std::string RunWhenParsed(const std::string& code);

// Html without the "type" of its script elements that name JavaScript, the
// default, which HTML5 leaves out; an XHTML page keeps them. Scripts inside
// PHP blocks are left alone.
std::string WithoutDefaultScriptTypes(const std::string& html);

// Whether a script's code (or a page's text) calls jQuery.
bool CallsJquery(const std::string& code);

}  // namespace vlm
