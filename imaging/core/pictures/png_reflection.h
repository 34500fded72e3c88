// A picture with a mirrored, fading reflection below it.
#pragma once
#include <string>

namespace vlm {

struct ReflectionStyle {
  int heightPercent = 30;   // of the trimmed picture's height
  bool keepHeight = false;  // the result keeps the source's height
  int offset = 0;           // gap below the picture; negative overlaps it
  int opacity = 50;         // percent at the top of the reflection
};

// Writes Target (PNG) from the picture file Source. Throws PictureError.
void MakeReflection(const std::string& source, const std::string& target, const ReflectionStyle& style);

}  // namespace vlm
