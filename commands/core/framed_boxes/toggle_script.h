// Drop-down boxes open and close through the site script's ToggleBody,
// which by default keeps one box of a page open at a time. Shop and catalog
// pages whose "Single Framed Table open" setting is off let every box open
// on its own: their head sets tog=0.
#pragma once
#include <functional>
#include <string>

namespace vlm {

// A page setting of the page with the given id ("" when unset).
using PageSettingReader = std::function<std::string(int pageId, const std::string& key)>;

// The page with the tog=0 script in its head when it is a shop or catalog
// page (or their category page) with drop-down boxes and the setting off;
// other pages unchanged.
std::string FixToggleScript(int pageType, int pageId, const std::string& html, const PageSettingReader& setting);

}  // namespace vlm
