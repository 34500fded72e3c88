// The page table at scale: 5,000 records with 50 KB page documents. Times
// loading and saving Web.xml and Web.cds (with throughput and the process's
// peak memory) and locating random ids on the primary cursor and a clone.
//
//   page_table_bench [ROWS [DOCUMENT_BYTES]]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "foundation/core/dataset/dataset_file.h"

namespace {

using Clock = std::chrono::steady_clock;

double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double Seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A page document of about `bytes` bytes: markup with varying text, as stored documents are.
std::string PageDocument(int id, std::size_t bytes, std::mt19937& random) {
  std::string doc = "<vdoc version=\"1\">";
  while (doc.size() < bytes) {
    doc += "<p style=\"" + std::to_string(random() % 12) + "\">Page " + std::to_string(id) + " paragraph " +
           std::to_string(random()) + " with some ordinary words of text</p>\n";
  }
  doc.resize(bytes);
  return doc;
}

// Throughput counts the table's data (what the caller keeps in memory), not the file.
void Report(const char* what, const std::function<void()>& work, const std::string& file, double tableBytes) {
  const double seconds = Seconds(work);
  const std::uintmax_t bytes = std::filesystem::file_size(file);
  std::printf("%-24s %8.3f s  %8.1f MB/s  %8.1f MB file  peak %8.1f MB\n", what, seconds,
              tableBytes / 1e6 / seconds, bytes / 1e6, PeakMb());
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 5000;
  const std::size_t docBytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 50 * 1024;
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("page_table_bench_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string xml = (folder / "Web.xml").string(), cds = (folder / "Web.cds").string();

  std::mt19937 random(7);
  vlm::Dataset table;
  table.CreateDataSet({vlm::FieldDef("W_ID", vlm::FieldType::Integer), vlm::FieldDef("W_INDEX", vlm::FieldType::Integer),
                       vlm::FieldDef("W_PAGETYPE", vlm::FieldType::Integer), vlm::FieldDef("W_LANGUAGE", vlm::FieldType::String, 100),
                       vlm::FieldDef("W_MENUNAME", vlm::FieldType::String, 255), vlm::FieldDef("W_CHANGED", vlm::FieldType::Boolean),
                       vlm::FieldDef("W_DATE", vlm::FieldType::Date), vlm::FieldDef("W_PAGE", vlm::FieldType::Blob)});
  const double build = Seconds([&] {
    for (int id = 1; id <= rows; ++id) {
      table.Append();
      table.FieldByName("W_ID").SetInteger(id);
      table.FieldByName("W_INDEX").SetInteger(rows - id);
      table.FieldByName("W_PAGETYPE").SetInteger(0);
      table.FieldByName("W_LANGUAGE").SetString("English");
      table.FieldByName("W_MENUNAME").SetString("Page " + std::to_string(id));
      table.FieldByName("W_CHANGED").SetBoolean(id % 2 == 0);
      table.FieldByName("W_DATE").SetDateTime(45000 + id % 300);
      table.FieldByName("W_PAGE").SetString(PageDocument(id, docBytes, random));
      table.Post();
    }
  });
  const double tableBytes = static_cast<double>(rows) * static_cast<double>(docBytes);
  std::printf("%d records of %zu bytes built in %.3f s, peak %.1f MB\n", rows, docBytes, build, PeakMb());

  Report("save Web.xml", [&] { vlm::SaveDataSetFile(table, xml); }, xml, tableBytes);
  Report("save Web.cds", [&] { vlm::SaveDataSetFile(table, cds); }, cds, tableBytes);
  vlm::Dataset loaded;
  Report("load Web.xml", [&] { vlm::LoadDataSetFile(loaded, xml); }, xml, tableBytes);
  Report("load Web.cds", [&] { vlm::LoadDataSetFile(loaded, cds); }, cds, tableBytes);

  vlm::Dataset clone;
  clone.CloneCursor(loaded);
  clone.SetIndexFieldNames("W_INDEX");
  constexpr int kLocates = 200000;
  std::uniform_int_distribution<int> anyId(1, rows);
  for (vlm::Dataset* cursor : {&loaded, &clone}) {
    int found = 0;
    const double seconds = Seconds([&] {
      for (int i = 0; i < kLocates; ++i) found += cursor->Locate("W_ID", anyId(random)) ? 1 : 0;
    });
    std::printf("locate W_ID on %-9s %8.3f us per look-up (%d of %d found)\n",
                cursor == &loaded ? "primary" : "clone", seconds * 1e6 / kLocates, found, kLocates);
  }
  fs::remove_all(folder);
  return 0;
}
