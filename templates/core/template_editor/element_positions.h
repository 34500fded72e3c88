// Placing template elements by their rules: an element dragged in the
// template editor's preview, and the main menu and the site name moved a
// step by the arrow buttons.
#pragma once
#include <string>

namespace vlm {

// The rule's body with the element at Top and Left: the side it is placed
// from ("left" when the body has one, else "right") written as "left", the
// width automatic, and a remaining "right" removed (or made "left:0" when
// the body had no "left" to keep). Declarations the body lacks stay absent.
std::string DraggedRuleBody(std::string body, int top, int left);

enum class MoveDirection { kLeft, kRight, kUp, kDown };

// One step of an arrow button on a rule's body: a rule placed by its
// margins moves its left or top margin by 1 (never below 0); an absolutely
// placed one its "left" or "right" by SideStep (the right value the other
// way) or its "top" by 1 (may go below 0). The jQuery statement that shows
// the move in the preview is set in Script ("" when nothing moved).
std::string MovedRuleBody(const std::string& body, MoveDirection direction, int sideStep, const std::string& selector,
                          std::string& script);

}  // namespace vlm
