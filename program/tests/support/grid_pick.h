// Choosing the size of a new table or block as a user does: the button
// drops down its grid picker, the mouse drags out the size and is released
// on the last cell.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "commands/gui/tables/grid_picker.h"

namespace vlm::testing {

// Cols x rows, counted from 1.
inline void PickGridSize(QToolButton& button, int cols, int rows) {
  button.click();
  auto* picker = button.findChild<GridPicker*>();
  ASSERT_NE(picker, nullptr) << button.objectName().toStdString() << " dropped down no grid picker";
  const QPoint at(GridPicker::kLine + (cols - 1) * (GridPicker::kCellWidth + GridPicker::kLine) + 4,
                  GridPicker::kLine + (rows - 1) * (GridPicker::kCellHeight + GridPicker::kLine) + 4);
  QMouseEvent move(QEvent::MouseMove, at, picker->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picker, &move);
  QTest::mouseRelease(picker, Qt::LeftButton, {}, at);
}

}  // namespace vlm::testing
