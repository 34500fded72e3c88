// The pictures the slider styles point at, put into the site when missing:
// the arrows (web/images/arrows.png, also installed with the site's back-end
// scripts) and a bullet strip (web/extimages/<name>.png). Folder texts end
// with "/"; a missing source leaves the site without the picture.
#pragma once
#include <string>

namespace vlm {

void CopyArrowsImage(const std::string& programFolder, const std::string& projectFolder);
// Name: a plain picture name without extension ("bullets1"); others copy nothing.
void CopyBulletImage(const std::string& name, const std::string& programFolder, const std::string& projectFolder);

}  // namespace vlm
