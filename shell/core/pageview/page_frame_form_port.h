// The form the page area shows in page-HTML mode: a page's own frame and
// CSS. The shell only places it; template editing installs the factory
// that makes it.
#pragma once
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace vlm {

struct PageFrameText;

class PageFrameForm {
 public:
  virtual ~PageFrameForm() = default;
  // The widget that fills the page area.
  virtual QWidget* Widget() = 0;
  // The page (or its mobile version) and its folder under web/.
  virtual void Load(const PageFrameText& frame, const std::string& pageFolder) = 0;
};

using PageFrameFormFactory = std::function<std::unique_ptr<PageFrameForm>(QWidget* parent)>;

// Empty: none (the page area then shows nothing in that mode).
void SetPageFrameFormFactory(PageFrameFormFactory factory);
std::unique_ptr<PageFrameForm> MakePageFrameForm(QWidget* parent);

}  // namespace vlm
