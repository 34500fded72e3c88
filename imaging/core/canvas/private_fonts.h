// Font files a project brings, registered for this process only so that
// editors and text pictures draw with them. Plain C++ so that page
// generation can call it without Qt in its headers.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// Registers a font file once; false without a GUI application (nothing can
// draw then) or when the file is no font.
bool AddPrivateFont(const std::string& file);
// Unregisters a file AddPrivateFont registered; false when it did not.
bool RemovePrivateFont(const std::string& file);
// The families a registered file provides; empty when it is not registered.
std::vector<std::string> PrivateFontFamilies(const std::string& file);

}  // namespace vlm
