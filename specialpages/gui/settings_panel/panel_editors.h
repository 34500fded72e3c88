// The editors the settings tab's buttons open on the pending texts of the
// loaded page: the labels, the feed settings, the payment, the calendar's
// and photoblog's layouts and the data fields.
// Each answers whether it changed what it edits.
#pragma once

class QWidget;

namespace vlm::sp_panel {

class PanelState;

bool EditPageLabels(PanelState& state, bool pageLabels, QWidget* parent);
bool EditFeedSettings(PanelState& state, QWidget* parent);
bool EditPayment(PanelState& state, QWidget* parent);
bool EditCalendarStyle(PanelState& state, QWidget* parent);
bool EditPhotoblogStyle(PanelState& state, QWidget* parent);
// A guestbook's, shop's or catalog's data fields; true on Ok, with
// DatabaseChanged telling whether fields were added or deleted.
bool EditPageDataFields(PanelState& state, bool& databaseChanged);

}  // namespace vlm::sp_panel
