// While the randomizer editor edits the entries of a template area, the
// entries are shown from the site's rnd/ folder: the files their links and
// tooltips name (a tooltip's picture, a linked document) belong there, not
// beside the page, and page links are made from there.
#pragma once

namespace vlm::props {

bool RandomizerEditMode();

// Sets the mode for its lifetime, then puts back what was set before.
class RandomizerEditScope {
 public:
  explicit RandomizerEditScope(bool on);
  ~RandomizerEditScope();
  RandomizerEditScope(const RandomizerEditScope&) = delete;
  RandomizerEditScope& operator=(const RandomizerEditScope&) = delete;

 private:
  bool before_;
};

}  // namespace vlm::props
