// Unpacking a package over the program folder all or nothing: a package that
// fails half-way must not leave the program half old and half new.
#pragma once
#include <string>

namespace vlm::update {

// Unpacks `archive` (already verified) into a temporary folder inside
// `folder` with the progress window captioned `caption`, then moves every
// file into place, keeping the files it replaces aside until all are in.
// When any step fails, what was moved goes back, the folders it made are
// removed and the user is told why: `folder` is left as it was. `folder`
// ends with "/".
bool UnpackIntoPlace(const std::string& archive, const std::string& folder, const std::string& caption);

}  // namespace vlm::update
