// The items of the settings tab's lists that depend on the project: a
// blog's detail pages, the form themes, the guestbooks a guestbook can share
// its entries with and the pages a login page protects.
#pragma once
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace vlm::sp_panel {

class PanelState;

// (stored, shown) pairs.
std::vector<std::pair<QString, QString>> PanelSourceItems(std::string_view source, const PanelState& state);
// The "Linked to" items of the page with that W_ID: a blank, its views.
std::vector<std::pair<QString, QString>> PanelDetailPages(int pageId);

}  // namespace vlm::sp_panel
