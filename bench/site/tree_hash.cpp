// vlm_tree_hash DIR: the normalised hash of a build's output folder, as the
// benchmark's correctness guard compares it with its golden value.
#include <cstdio>
#include <exception>

#include "bench/site/output_normaliser.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vlm_tree_hash DIR\n");
    return 2;
  }
  try {
    std::printf("%s\n", vlm::bench::NormalisedTreeHash(argv[1]).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vlm_tree_hash: %s\n", error.what());
    return 1;
  }
  return 0;
}
