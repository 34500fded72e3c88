// After New Page added the first view under a new blog, podcast or
// photoblog, the special page settings tab lists the views anew in its
// "Linked to" list, chooses the first and keeps that for the next save.
// An empty hook does nothing.
#pragma once
#include <functional>

namespace vlm {

void SetLinkedViewsRefill(std::function<void()> refill);
void RefillLinkedViews();

}  // namespace vlm
