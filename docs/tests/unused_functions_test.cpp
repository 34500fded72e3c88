// No function stays in the tree once nothing calls it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "docs/tests/source_tree.h"
#include "docs/tests/unused_functions.h"

namespace fs = std::filesystem;

namespace vlm::docs {
namespace {

TEST(UnusedFunctions, EveryFunctionIsCalled) {
  const UnusedFunctions found = FindUnusedFunctions(SourceRoot(), CppFiles(SourceRoot()));
  for (const std::string& line : found.unused) ADD_FAILURE() << line << " is named only where declared and defined";
  std::cout << "Called only by tests (for information):\n";
  for (const std::string& line : found.onlyTestsCall) std::cout << line << "\n";
}

// On a small tree: a header's inline function nobody calls is found; one
// that only a pasted name calls, an override and main are not; one only a
// test calls is listed apart.
TEST(UnusedFunctions, SeesHeaderFunctionsAndPastedNames) {
  const fs::path root = fs::temp_directory_path() / ("vlm-unused-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "layer/core");
  fs::create_directories(root / "layer/tests");
  std::ofstream(root / "layer/core/kit.h") << R"src(#pragma once
inline int Forgotten(int x) { return x; }
inline int ReadInt(int x) { return x; }
int ForTests();
struct Base { virtual void Paint() = 0; };
struct Shape : Base { void Paint() override {} };
#define READ(kind) Read##kind(1)
)src";
  std::ofstream(root / "layer/core/kit.cpp") << R"src(#include "layer/core/kit.h"
// Forgotten(2) in a comment is no call, nor is "Forgotten(3)" in a string.
int ForTests() { return READ(Int); }
int main() { return 0; }
)src";
  std::ofstream(root / "layer/tests/kit_test.cpp") << "int Check() { return ForTests(); }\n";
  const std::string base = root.string() + "/";

  const UnusedFunctions found = FindUnusedFunctions(base, CppFiles(base));
  EXPECT_EQ(found.unused, (std::vector<std::string>{"layer/core/kit.h:2: Forgotten"}));
  EXPECT_EQ(found.onlyTestsCall, (std::vector<std::string>{"layer/core/kit.cpp:3: ForTests"}));
  fs::remove_all(root);
}

}  // namespace
}  // namespace vlm::docs
