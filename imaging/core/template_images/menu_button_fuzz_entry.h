// Entry for fuzzing the menu button pictures of a template import, and for
// the replay of saved inputs in the default run: any bytes as the button's
// style sheet rule.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Makes the button pictures from the bytes into `scratchFolder`. A refusal
// (PictureError) is an answer; a picture beyond the picture limits, a
// button picture of another size than the height says, or any other
// failure is a fault. "" when every check held, else what failed first.
std::string ExerciseMenuButtonCss(std::string_view bytes, const std::string& scratchFolder);

}  // namespace vlm
