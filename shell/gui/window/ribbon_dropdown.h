// Drop-down menus of ribbon buttons that keep their own click: menus filled
// afresh each time they open.
#pragma once
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace vlm {

class RibbonGroup;

// A menu named Name that Fill fills now and again whenever it opens.
QMenu* RefillingMenu(QWidget* owner, const char* name, std::function<void(QMenu&)> fill);
// The group's button of Action drops Menu down from its arrow.
void SetRibbonDropDown(RibbonGroup& group, QAction& action, QMenu* menu);

}  // namespace vlm
