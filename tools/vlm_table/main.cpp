// vlm-table FILE            prints a table file of either form as text
// vlm-table FILE --to OUT   converts it (the form chosen by OUT's name)
#include <cstdio>
#include <exception>
#include <string>

#include "foundation/core/dataset/dataset_file.h"
#include "tools/vlm_table/table_text.h"

int main(int argc, char** argv) {
  const bool convert = argc == 4 && std::string(argv[2]) == "--to";
  if (argc != 2 && !convert) {
    std::fprintf(stderr, "usage: vlm-table FILE [--to OUT]\n");
    return 2;
  }
  try {
    const vlm::TableContents table = vlm::ReadDataSetFile(argv[1]);
    if (convert) {
      vlm::WriteDataSetFile(table, argv[3]);
    } else {
      const std::string text = vlm::TableAsText(table);
      std::fwrite(text.data(), 1, text.size(), stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vlm-table: %s\n", e.what());
    return 1;
  }
  return 0;
}
