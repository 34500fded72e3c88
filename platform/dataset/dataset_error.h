// The one error the table raises: a wrong field name, a write outside edit
// state, a value that does not fit its column, a file that does not load.
#pragma once
#include <stdexcept>
#include <string>

namespace vlm {

class DatasetError : public std::runtime_error {
 public:
  explicit DatasetError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace vlm
