// A control as a test reaches it: by its type and object name below a
// dialog or window, the names the program's controls carry, so that tests
// need no access to a dialog's members. A control that is not there is a
// test failure naming what was looked for, reported before the caller uses
// the null it gets.
#pragma once
#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace vlm::testing {

template <class W>
W* Child(const QObject* parent, const char* name) {
  W* found = parent->findChild<W*>(QString::fromUtf8(name));
  if (!found)
    ADD_FAILURE() << "no " << W::staticMetaObject.className() << " \"" << name << "\" in "
                  << parent->metaObject()->className() << " \"" << parent->objectName().toStdString() << '"';
  return found;
}

}  // namespace vlm::testing
