// Placeholders the page editor paints for objects it cannot show: media
// players and form fields.
#pragma once
#include <QPainter>
#include <QRect>
#include <string_view>

namespace vlm {

void DrawMediaPlaceholder(QPainter& painter, std::string_view params, const QRect& box);

// Kind: the field's item name ("FIELDBUTTON#CHECK" …); Caption URL-encoded.
void DrawFieldPlaceholder(QPainter& painter, std::string_view kind, std::string_view caption, const QRect& box);

}  // namespace vlm
