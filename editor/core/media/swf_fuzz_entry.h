// Entry for fuzzing the header of an inserted movie, and for the replay of
// saved inputs in the default run: any bytes as a movie file, read and made
// into the object's placeholder picture as an insert does.
#pragma once
#include <string>
#include <string_view>

namespace vlm::editor {

// Writes the bytes as `scratchFolder` + "movie.swf", reads its header and,
// for a movie, makes the placeholder of the frame size. A refusal
// (PictureError) is an answer; an object of another size than the header
// asks, a placeholder drawn larger than kLargestPlaceholderSide or out of
// the frame's proportions, or any other failure is a fault.
// "" when every check held, else what failed first.
std::string ExerciseSwfHeader(std::string_view bytes, const std::string& scratchFolder);

}  // namespace vlm::editor
