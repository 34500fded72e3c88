// The run the screen-fit tests share: the program on the sample, maximised
// on the test's screen, with the desktop font scaled.
#pragma once
#include <QStringList>
#include <functional>

namespace vlm {
class MainWindow;
namespace testing {
class StagedProgram;

// Runs the program on the sample with the desktop font scaled by FontScale,
// maximises its window, lets Check measure it and collect faults, closes the
// program, and gives the faults back, each once. The desktop font is put
// back afterwards.
QStringList FaultsOnTheSample(double fontScale,
                              const std::function<void(MainWindow&, StagedProgram&, QStringList&)>& check);

}  // namespace testing
}  // namespace vlm
