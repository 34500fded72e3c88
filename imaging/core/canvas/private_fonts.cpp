/*
 * Keeps one table for the whole process from font file to the id Qt gave it; adding fills it, and
 * removing and listing families look files up in it. Files are matched by their exact text, so
 * later calls must spell the path as it was added.
 */
#include "imaging/core/canvas/private_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <map>

namespace vlm {

namespace {

// Registered file → Qt's font id, so that closing a project removes what it added.
std::map<std::string, int>& RegisteredFonts() {
  static std::map<std::string, int> fonts;
  return fonts;
}

// The cast gives null both without an application and with a non-GUI one.
bool HasFontSystem() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

bool AddPrivateFont(const std::string& file) {
  if (!HasFontSystem()) return false;
  // A repeated add makes no second registration, so one removal undoes them all.
  if (RegisteredFonts().contains(file)) return true;
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
  // Nothing is stored on failure, so a later call tries the file again.
  if (id < 0) return false;
  RegisteredFonts()[file] = id;
  return true;
}

bool RemovePrivateFont(const std::string& file) {
  const auto found = RegisteredFonts().find(file);
  if (found == RegisteredFonts().end()) return false;
  if (HasFontSystem()) QFontDatabase::removeApplicationFont(found->second);
  RegisteredFonts().erase(found);
  return true;
}

std::vector<std::string> PrivateFontFamilies(const std::string& file) {
  const auto found = RegisteredFonts().find(file);
  if (found == RegisteredFonts().end() || !HasFontSystem()) return {};
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::applicationFontFamilies(found->second))
    families.push_back(family.toStdString());
  return families;
}

}  // namespace vlm
