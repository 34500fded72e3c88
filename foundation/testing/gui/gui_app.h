// One QApplication for a whole GUI test program, offscreen unless
// QT_QPA_PLATFORM names another platform. File dialogs are Qt's own, so a
// test can drive them.
#pragma once

class QApplication;

namespace vlm::testing {

QApplication& GuiApplication();

}  // namespace vlm::testing
