// The template area whose entries the area editor shows: while it is open,
// the forms dialogs that an entry opens give a new form the area's width.
#pragma once
#include <string>

namespace vlm {

// The number between "width:" and "px" of an area's box style; 0 when none.
int AreaStyleWidth(const std::string& areaStyle);

// The width of the area being edited; 0 when none is, or it has no width.
int EditedAreaWidth();

// Publishes an area's width for as long as it lives.
class EditedAreaScope {
 public:
  explicit EditedAreaScope(int width);
  ~EditedAreaScope();
  EditedAreaScope(const EditedAreaScope&) = delete;
  EditedAreaScope& operator=(const EditedAreaScope&) = delete;

 private:
  int previous_;
};

// A new form's width inside a randomizer entry: the edited area's width
// less 8 pixels (its box's padding), or "150" without one.
std::string NewFormWidthInEntry();

}  // namespace vlm
