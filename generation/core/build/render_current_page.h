// Regenerating the page the user is on: both stages of a build for the
// current record of the live page table, then the browse view shown again.
#pragma once

namespace vlm {

// False when no project is open or a build or render runs already; true
// when it rendered. A footer renders nothing itself (its pages are built
// with the site); the intro page and separators are not composed. With a
// project open the browse view reloads the page in every case.
bool RenderCurrentPage(bool refreshHeaderImage);

}  // namespace vlm
