// The files the page view shows: the rewritten copy "nf.html" beside each
// page and the intro page's "i.html" in the web folder. When the first name
// cannot be written, the second ("nf2.html", "i2.html") is used.
#pragma once

#include <string>

namespace vlm {

// The name written in folder (ends with "/"): "nf.html", "nf2.html", or
// empty when neither could be written.
std::string SaveBrowseCopy(const std::string& folder, const std::string& text);

// "i.html" when it exists in webFolder; else the project's index page
// (indexName) without its "<redirect>" … "</redirect>" part, written as
// "i.html" (or "i2.html"). Empty when the index page is missing or
// neither name could be written.
std::string PrepareIndexFile(const std::string& webFolder, const std::string& indexName);

}  // namespace vlm
