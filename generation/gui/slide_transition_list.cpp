/*
 * Refills a combo so that each item's index matches the name's position in SlideTransitionNames().
 */
#include "generation/gui/slide_transition_list.h"

#include <QComboBox>

#include "generation/core/sliders/slide_transitions.h"

namespace vlm {

void FillSlideTransitionList(QComboBox& combo) {
  combo.clear();
  for (const std::string& name : SlideTransitionNames()) combo.addItem(QString::fromStdString(name));
}

}  // namespace vlm
