/*
 * Keeps one factory for the whole program in a function-local static, created on first use, and
 * answers a null form while that factory is empty.
 */
#include "shell/core/pageview/page_frame_form_port.h"

namespace vlm {
namespace {

PageFrameFormFactory& InstalledPageFrameFactory() {
  static PageFrameFormFactory factory;
  return factory;
}

}  // namespace

void SetPageFrameFormFactory(PageFrameFormFactory factory) { InstalledPageFrameFactory() = std::move(factory); }

std::unique_ptr<PageFrameForm> MakePageFrameForm(QWidget* parent) {
  const PageFrameFormFactory& factory = InstalledPageFrameFactory();
  return factory ? factory(parent) : nullptr;
}

}  // namespace vlm
