// The page table at scale. Times loading and saving Web.xml and Web.cds
// beside the physical limit (copying the file's bytes on the same disk and
// syncing them, as cp + sync would), with each operation's peak memory
// against the table's content; locates random ids on the primary cursor and
// a clone; then opens, changes one record in and saves a site-sized table.
//
//   page_table_bench [ROWS [DOCUMENT_BYTES [SITE_ROWS [SITE_DOCUMENT_BYTES]]]]
//   (defaults 5000 × 51200 and the 2,500 pages × 5 languages site, 12500 × 4096)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "bench/bench_timing.h"
#include "foundation/core/dataset/dataset_file.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(key + ":")) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
  return 0;
}

// The system's load over the last 1, 5 and 15 minutes: times on a shared
// machine mean little without it.
std::string LoadAverage() {
  std::ifstream loadavg("/proc/loadavg");
  std::string one, five, fifteen;
  loadavg >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Restarts the peak resident size, so the next peak is one operation's own.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double ProcessPeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The physical limit: the file's bytes copied to a new file beside it and synced.
double CopySeconds(const std::string& file) {
  const std::string copy = file + ".copy";
  const double seconds = Seconds([&] {
    const int in = open(file.c_str(), O_RDONLY), out = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string buffer(1 << 20, '\0');
    for (ssize_t n; (n = read(in, buffer.data(), buffer.size())) > 0;)
      if (write(out, buffer.data(), static_cast<std::size_t>(n)) != n) std::perror("copy");
    fsync(out);
    close(in);
    close(out);
  });
  std::filesystem::remove(copy);
  return seconds;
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

void BuildTable(vlm::Dataset& table, int rows, std::size_t docBytes, std::mt19937& random) {
  table.CreateDataSet(
      {vlm::FieldDef("W_ID", vlm::FieldType::Integer), vlm::FieldDef("W_INDEX", vlm::FieldType::Integer),
       vlm::FieldDef("W_PAGETYPE", vlm::FieldType::Integer), vlm::FieldDef("W_LANGUAGE", vlm::FieldType::String, 100),
       vlm::FieldDef("W_MENUNAME", vlm::FieldType::String, 255), vlm::FieldDef("W_CHANGED", vlm::FieldType::Boolean),
       vlm::FieldDef("W_DATE", vlm::FieldType::Date), vlm::FieldDef("W_PAGE", vlm::FieldType::Blob)});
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
}

// One save or load: time and throughput of the table's content, the copy of
// the file's bytes and the ratio, and the operation's own peak memory (what
// it held at most above what the process held before) against the content.
void Report(const char* what, const std::function<void()>& work, const std::string& file, double contentBytes) {
  const double before = StatusMb("VmRSS");
  ResetPeak();
  const double seconds = Seconds(work);
  const double opPeak = StatusMb("VmHWM") - before;
  const double copy = CopySeconds(file);
  const double contentMb = contentBytes / (1 << 20);
  std::printf(
      "%-13s %7.3f s %7.1f MB/s | file %7.1f MB, copy %6.3f s, ratio %5.2f | op peak %7.1f MB = %4.2f x "
      "content %.1f MB | process peak %7.1f MB\n",
      what, seconds, contentBytes / 1e6 / seconds, std::filesystem::file_size(file) / 1e6, copy, seconds / copy, opPeak,
      opPeak / contentMb, contentMb, ProcessPeakMb());
}

// Opening and closing a site-sized table, and opening it, changing one
// record and saving it: what a project open and a one-page rebuild pay.
void SiteTable(const std::filesystem::path& folder, int rows, std::size_t docBytes, std::mt19937& random) {
  vlm::Dataset table;
  BuildTable(table, rows, docBytes, random);
  std::printf("\nsite table: %d records of %zu bytes (medians of 5)\n", rows, docBytes);
  for (const char* name : {"Web.xml", "Web.cds"}) {
    const std::string file = (folder / name).string();
    vlm::SaveDataSetFile(table, file);
    const double openClose = vlm::bench::MedianSeconds([&] {
      vlm::Dataset pages;
      vlm::LoadDataSetFile(pages, file);
      pages.Close();
    });
    int change = 0;
    const double openChangeSave = vlm::bench::MedianSeconds([&] {
      vlm::Dataset pages;
      vlm::LoadDataSetFile(pages, file);
      pages.Locate("W_ID", 1 + (change++ * 7919) % rows);
      pages.Edit();
      pages.FieldByName("W_PAGE").SetString(PageDocument(change, docBytes, random));
      pages.FieldByName("W_CHANGED").SetBoolean(true);
      pages.Post();
      vlm::SaveDataSetFile(pages, file);
    });
    std::printf(
        "%s  open + close %7.1f ms   open + one change + save %7.1f ms (target < 150 ms), copy %6.1f ms, "
        "load average %s\n",
        name, openClose * 1e3, openChangeSave * 1e3, CopySeconds(file) * 1e3, LoadAverage().c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 5000;
  const std::size_t docBytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 50 * 1024;
  const int siteRows = argc > 3 ? std::atoi(argv[3]) : 12500;
  const std::size_t siteDocBytes = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 4096;
  namespace fs = std::filesystem;
  const fs::path folder = fs::current_path() / ("page_table_bench_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string xml = (folder / "Web.xml").string(), cds = (folder / "Web.cds").string();

  std::mt19937 random(7);
  vlm::Dataset table;
  const double build = Seconds([&] { BuildTable(table, rows, docBytes, random); });
  const double contentBytes = static_cast<double>(rows) * static_cast<double>(docBytes);
  std::printf("%d records of %zu bytes built in %.3f s, process peak %.1f MB; files in %s\n", rows, docBytes, build,
              ProcessPeakMb(), folder.c_str());

  Report(
      "save Web.xml", [&] { vlm::SaveDataSetFile(table, xml); }, xml, contentBytes);
  Report(
      "save Web.cds", [&] { vlm::SaveDataSetFile(table, cds); }, cds, contentBytes);
  vlm::Dataset loaded;
  Report(
      "load Web.xml", [&] { vlm::LoadDataSetFile(loaded, xml); }, xml, contentBytes);
  loaded.Close();
  Report(
      "load Web.cds", [&] { vlm::LoadDataSetFile(loaded, cds); }, cds, contentBytes);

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
    std::printf("locate W_ID on %-9s %8.3f us per look-up (%d of %d found)\n", cursor == &loaded ? "primary" : "clone",
                seconds * 1e6 / kLocates, found, kLocates);
  }
  clone.Close();
  loaded.Close();
  table.Close();
  if (siteRows > 0) SiteTable(folder, siteRows, siteDocBytes, random);
  fs::remove_all(folder);
  return 0;
}
