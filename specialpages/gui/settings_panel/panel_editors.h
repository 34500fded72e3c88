// The editors the settings tab's buttons open on the pending texts of the
// loaded page: the labels, the feed settings, the payment and the
// calendar's layout.
// Each answers whether it changed what it edits.
#pragma once

class QWidget;

namespace vlm::sp_panel {

class PanelState;

bool EditPageLabels(PanelState& state, bool pageLabels, QWidget* parent);
bool EditFeedSettings(PanelState& state, QWidget* parent);
bool EditPayment(PanelState& state, QWidget* parent);
bool EditCalendarStyle(PanelState& state, QWidget* parent);

}  // namespace vlm::sp_panel
