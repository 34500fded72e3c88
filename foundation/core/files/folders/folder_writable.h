// Whether the program may write into a folder. Tests replace the check: a
// test run as root is never refused by permission bits.
#pragma once
#include <functional>
#include <string>

namespace vlm {

bool IsFolderWritable(const std::string& folder);

// nullptr restores the real check (access with W_OK).
void SetFolderWritableTest(std::function<bool(const std::string&)> test);

}  // namespace vlm
