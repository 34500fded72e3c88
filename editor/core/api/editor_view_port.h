// What the editing core and its commands need of the view that shows it.
#pragma once

namespace vlm::editor {

class EditorViewPort {
 public:
  virtual ~EditorViewPort() = default;
  // Width of the area the page is laid out in, in pixels.
  virtual int clientWidth() const = 0;
  virtual void Repaint() = 0;
  virtual void Focus() = 0;
};

}  // namespace vlm::editor
