// The fuzz targets by name: each runs any bytes through one reader and says
// what failed first ("" when every check held). The libFuzzer programs and
// the replay of saved inputs both take their entries from here.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vlm::fuzz {

struct FuzzTarget {
  std::string_view name;  // as targets.txt and the folders of regressions/ name it
  std::string (*run)(std::string_view bytes);
};

std::span<const FuzzTarget> FuzzTargets();
// Null when no target has the name.
const FuzzTarget* FindFuzzTarget(std::string_view name);

}  // namespace vlm::fuzz
