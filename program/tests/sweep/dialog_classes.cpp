/*
 * Finds dialog classes by reading source text, and names a live dialog's classes from its run-time
 * type. Each source file is stripped of comments and literals, its class declarations go into one
 * table of bases, and that table is searched until no further dialog turns up. Both results drop
 * namespaces so that they can be compared by plain name, which makes classes of the same name
 * count as one.
 */
#include "program/tests/sweep/dialog_classes.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <QRegularExpression>
#include <QWidget>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace vlm::testing {
namespace {

QString WithoutNamespace(const QString& name) { return name.section("::", -1); }

// Folders that hold no part of the program: test code, build output, shipped
// data and installed packages.
bool OutsideTheProgram(const QString& relative) {
  // The second alternative is anchored at the start, so the source root must be passed with its
  // closing slash.
  static const QRegularExpression outside(
      "(^|/)(tests|testing|fixtures|node_modules|build[^/]*|\\.[^/]*)/|^(program-folder|program-archives|samples)/");
  return outside.match(relative).hasMatch();
}

// "class Name [final] : public Base, …" of a source whose comments are gone.
void AddClassBases(const QString& source, QHash<QString, QSet<QString>>& bases) {
  static const QRegularExpression declaration(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;()]*)\{)");
  static const QRegularExpression access(R"(^\s*(?:(?:public|protected|private|virtual)\s+)*)");
  for (auto match = declaration.globalMatch(source); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    for (QString base : m.captured(2).split(',')) {
      base.remove(access);
      // Template arguments go first, so that a base Base<vlm::Item> is kept as Base and not as a
      // piece of its argument.
      bases[m.captured(1)].insert(WithoutNamespace(base.section('<', 0, 0).trimmed()));
    }
  }
}

// Comments and literals go in one pass, so that "image/*" opens no comment.
QString CodeOnly(const QString& source) {
  static const QRegularExpression noise(R"re("(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|//[^\n]*|/\*.*?\*/)re",
                                        QRegularExpression::DotMatchesEverythingOption);
  return QString(source).replace(noise, " ");
}

}  // namespace

QSet<QString> DialogClassesInSource(const QString& sourceRoot) {
  QHash<QString, QSet<QString>> bases;
  for (QDirIterator it(sourceRoot, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    if (OutsideTheProgram(path.mid(sourceRoot.size()))) continue;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) AddClassBases(CodeOnly(QString::fromUtf8(file.readAll())), bases);
  }
  QSet<QString> dialogs = {"QDialog",      "QWizard",      "QMessageBox",     "QFileDialog",
                           "QInputDialog", "QColorDialog", "QProgressDialog", "QFontDialog"};
  const QSet<QString> toolkit = dialogs;
  // The hash has no useful order, so passes repeat until one adds nothing. With B : QDialog and A
  // : B, a pass that meets A first adds only B; the next adds A.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = bases.cbegin(); it != bases.cend(); ++it)
      if (!dialogs.contains(it.key()) && it.value().intersects(dialogs)) {
        dialogs.insert(it.key());
        grew = true;
      }
  }
  return dialogs - toolkit;
}

QSet<QString> ClassesOf(const QWidget& dialog) {
  QSet<QString> names;
  // The class as built, also when it declares no meta-object of its own.
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the free below, which also accepts null
  // after a failure.
  char* built = abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status);
  if (status == 0 && built) names.insert(WithoutNamespace(QString::fromLatin1(built)));
  std::free(built);
  for (const QMetaObject* meta = dialog.metaObject(); meta; meta = meta->superClass())
    names.insert(WithoutNamespace(QString::fromLatin1(meta->className())));
  return names;
}

}  // namespace vlm::testing
