// Stand-ins for two passes that other parts of page generation build: the
// lightbox scripts of a page and the mobile detection script of its head
// scripts. Until those land, both give the text back unchanged; their owners
// replace the bodies with calls of the real routines.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// The lightbox scripts a page's "rel=\"lightbox\"" links need.
std::string InsertLightboxScriptsStandIn(const std::string& html, const std::string& pageFolder);
// The page's head scripts with their mobile detection marker resolved.
std::string InsertMobileDetectionScriptStandIn(const std::string& scripts, Dataset& page);

}  // namespace vlm
