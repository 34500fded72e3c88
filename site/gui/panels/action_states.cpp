/*
 * Copies each state onto the window's action of that name; a property whose optional is empty
 * keeps its present value, so a state may change the caption alone.
 */
#include "site/gui/panels/action_states.h"

#include <QAction>
#include <QObject>

#include "site/gui/panels/panel_controls.h"

namespace vlm {

void ApplyActionStates(QObject& window, const ActionStates& states) {
  for (const ActionState& state : states) {
    auto* action = window.findChild<QAction*>(Q(state.objectName));
    if (!action) continue;
    if (state.enabled) action->setEnabled(*state.enabled);
    if (state.visible) action->setVisible(*state.visible);
    if (state.caption) action->setText(Q(*state.caption));
  }
}

}  // namespace vlm
