// The synthetic site as a project: page table, settings and pictures.
#pragma once
#include <string>

#include "bench/site/site_model.h"

namespace vlm::bench {

// Writes `folder` (ending with "/"): Web.xml, web.ini and images/, taking the
// intro and footer rows and the pictures from the sample project.
void WriteVellomarSite(const SiteSize& size, const std::string& sampleProject, const std::string& folder);
// Page `number` of the first language: its id and its stored text at
// `revision` (0 the written site, above 0 a changed page).
struct ChangedPage {
  int id = 0;
  std::string text;
};
ChangedPage ChangedVellomarPage(const SiteSize& size, int number, int revision);
// Gives page `number` of the first language new text and marks it changed.
void ChangeVellomarPage(const SiteSize& size, const std::string& folder, int number);

}  // namespace vlm::bench
