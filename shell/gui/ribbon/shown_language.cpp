/*
 * Keeps the shown language as a dynamic property of a panel that is looked up by name on each
 * call, so no variable here can go stale.
 */
#include "shell/gui/ribbon/shown_language.h"

#include <QVariant>
#include <QWidget>

namespace vlm {
namespace {

constexpr const char* kPanel = "advpage_langsettings";

}  // namespace

int ShownLanguageOf(const QWidget& window) {
  const auto* panel = window.findChild<QWidget*>(kPanel);
  const QVariant tag = panel ? panel->property("tag") : QVariant();
  return tag.isValid() ? tag.toInt() : -1;
}

void SetShownLanguage(QWidget& window, int languageIndex) {
  if (auto* panel = window.findChild<QWidget*>(kPanel)) panel->setProperty("tag", languageIndex);
}

}  // namespace vlm
