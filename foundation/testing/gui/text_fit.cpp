#include "foundation/testing/gui/text_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace vlm::testing {
namespace {

int TextWidth(const QWidget& widget, const QString& text) {
  QString shown = text;
  shown.remove('&');
  return widget.fontMetrics().horizontalAdvance(shown);
}

// The width the widget leaves for its text.
int Room(const QWidget& widget) {
  const QStyle* style = widget.style();
  if (qobject_cast<const QCheckBox*>(&widget))
    return widget.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) -
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    // The rectangle the style draws the caption into.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (qobject_cast<const QToolButton*>(&widget)) return widget.width();
  return widget.contentsRect().width();
}

}  // namespace

QStringList ClippedTexts(QWidget* root) {
  QStringList clipped;
  auto check = [&](QWidget* widget, const QString& text) {
    if (!widget->isVisibleTo(root) || text.isEmpty()) return;
    // An icon-only tool button does not show its text.
    if (const auto* tool = qobject_cast<const QToolButton*>(widget);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
      return;
    if (TextWidth(*widget, text) > Room(*widget))
      clipped << widget->objectName() + ": " + text + " (" + QString::number(TextWidth(*widget, text)) + " > " +
                     QString::number(Room(*widget)) + ")";
  };
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (label->wordWrap()) continue;
    // A rich-text label shows its text without the markup.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    check(label, rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
  }
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) check(button, button->text());
  return clipped;
}

ScopedFontScale::ScopedFontScale(double scale) : previous_(QApplication::font()) {
  QFont larger = previous_;
  larger.setPointSizeF(previous_.pointSizeF() * scale);
  QApplication::setFont(larger);
}

ScopedFontScale::~ScopedFontScale() { QApplication::setFont(previous_); }

}  // namespace vlm::testing
