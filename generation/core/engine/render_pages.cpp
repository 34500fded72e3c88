#include "generation/core/engine/render_pages.h"

namespace vlm {

void RenderPages(TWebTemplate&, bool) {}

}  // namespace vlm
