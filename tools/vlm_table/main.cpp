// vlm-table FILE                          prints a table file of either form as text
// vlm-table FILE --to OUT                 converts it (the form chosen by OUT's name)
// vlm-table FILE --set-page ID SOURCE...  stores page documents into W_PAGE of the
//                                         rows with those W_IDs and writes FILE again
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "foundation/core/dataset/dataset_file.h"
#include "tools/vlm_table/page_sources.h"
#include "tools/vlm_table/table_text.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: vlm-table FILE [--to OUT | --set-page ID SOURCE [--set-page ID SOURCE ...]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool convert = args.size() == 3 && args[1] == "--to";
  std::vector<vlm::PageSource> sources;
  if (args.size() > 1 && !convert) {
    for (std::size_t i = 1; i < args.size(); i += 3) {
      if (args[i] != "--set-page" || i + 2 >= args.size()) return Usage();
      sources.push_back({args[i + 1], args[i + 2]});
    }
  }
  if (args.empty()) return Usage();
  try {
    vlm::TableContents table = vlm::ReadDataSetFile(args[0]);
    if (convert) {
      vlm::WriteDataSetFile(table, args[2]);
    } else if (!sources.empty()) {
      vlm::StorePageSources(table, sources);
      vlm::WriteDataSetFile(table, args[0]);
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
