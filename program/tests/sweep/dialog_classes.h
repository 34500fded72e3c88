// Every dialog class of the program, read from its source, and the names a
// dialog met in a running program answers to: what the screen-fit sweep
// compares to find the dialogs no control reaches.
#pragma once
#include <QSet>
#include <QString>

class QWidget;

namespace vlm::testing {

// The classes of the program's source (test code left out) that derive,
// directly or through others, from a dialog class of the toolkit: names
// without their namespace.
QSet<QString> DialogClassesInSource(const QString& sourceRoot);

// The class of `dialog` as built and each class above it, without namespaces.
QSet<QString> ClassesOf(const QWidget& dialog);

}  // namespace vlm::testing
