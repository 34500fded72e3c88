// The site replace's way to the pages: the main window's page tree selects
// a page, which loads it into the page editor.
#pragma once
#include "commands/core/replace/site_replace.h"

namespace vlm {

class MainPageEditorAccess : public PageEditorAccess {
 public:
  editor::IEditor* OpenPage(int pageId) override;
  void PostPage() override;
  void ShowPage(int pageId) override;
};

}  // namespace vlm
