// "%URL(address)%": the body of a web page fetched at build time put in
// place of the macro, its "src=\"../" links rebased on the address's folder.
#pragma once
#include <string>

namespace vlm {

// Only http and https addresses (redirects included) are fetched, with
// 15 s to connect, 30 s in all and a body of at most 2 MB held in memory;
// any failure gives empty text, so the macro disappears. A "%URL(" without
// ")%" stays as it is.
std::string ExpandUrlMacros(const std::string& html);

}  // namespace vlm
