// Seeded mutants of fixture files for the smoke tests that run the fuzz
// entries in the default test run: the same edits a fuzzer starts with
// (inserted pieces the reader treats specially, changed bytes, cuts), from a
// fixed seed so a failure repeats.
#pragma once
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::testing {

// One to eight edits of `text`: insert one of `pieces`, change a byte, erase
// a few bytes or cut the rest.
std::string Mutate(std::string text, std::mt19937& random, std::span<const std::string_view> pieces);

// The bytes of every regular file below `folder` (recursively), in path order.
std::vector<std::string> FileTextsBelow(const std::string& folder);

}  // namespace vlm::testing
