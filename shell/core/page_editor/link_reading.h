// Links arriving in the page editor (dropped, pasted or imported): the tag
// takes the target with its blanks written as "%20"; an action link
// ("?action=") runs only when our own drag brought it, anything else brings
// it in as plain text.
#pragma once
#include <functional>
#include <string>

#include "editor/core/api/item_infos.h"

namespace vlm {

void ReadArrivingLink(editor::LinkReading& link, const std::function<void(const std::string& target)>& runAction);

}  // namespace vlm
