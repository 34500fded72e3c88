// A button of the template as the page editor shows it: the template's
// button picture with its caps at both ends and the middle stretched
// between, the caption centred over it; or, where the template draws its
// buttons with CSS, a CSS button from the template's button rule. The item
// properties dialog shows a button's caption the same way.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <string_view>

#include "content/core/editor_display/item_display.h"

namespace vlm {

// The template button picture cut in three.
struct TemplateButtonPictures {
  QImage left, middle, right;
};

// Caption: URL-encoded UTF-8, as the item keeps it; Font: the middle
// picture's (the look's font as the editor shows it).
void DrawTemplateButton(QPainter& painter, const TemplateButtonLook& look, const TemplateButtonPictures& pictures,
                        const QFont& font, std::string_view caption, const QRect& box);

}  // namespace vlm
