#include "specialpages/gui/settings_panel/panel_editors.h"

#include "foundation/core/ports/not_built.h"
#include "specialpages/core/settings_panel/panel_state.h"
#include "specialpages/core/styles/calendar_style.h"
#include "specialpages/gui/layouts/calendar_layout_dialog.h"

namespace vlm::sp_panel {

bool EditPageLabels(PanelState&, bool, QWidget*) {
  SayNotInThisVersion("The interface label editor");
  return false;
}

bool EditFeedSettings(PanelState&, QWidget*) {
  SayNotInThisVersion("Feed Settings");
  return false;
}

bool EditCalendarStyle(PanelState& state, QWidget* parent) {
  std::string& style = state.pending["CAL_COLORS"];
  CalendarLayoutDialog dialog(ParseCalendarStyle(style), state.ProjectFolder(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  style = MakeCalendarStyle(dialog.Working());
  return true;
}

}  // namespace vlm::sp_panel
