// The site index and the XML sitemaps of a large site: 2,500 pages in each
// of 5 languages. Times WriteSiteIndexFiles and WriteXmlSitemaps (bytes
// written; a second run over the unchanged table must write nothing) and one
// ReadSitemapSection call, which every page with navigation macros pays.
//
//   site_index_bench [PAGES_PER_LANGUAGE [LANGUAGES]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/sitemaps/site_index.h"
#include "generation/core/sitemaps/xml_sitemaps.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/web_ini.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs the work once and gives wall time from a steady clock, which adjustments of the system time
// do not disturb.
double Seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps the settings' line ends as given. The stream is a temporary, so the file is
  // closed before the next statement reads it.
  std::ofstream(path, std::ios::binary) << text;
}

// The fixture table's columns with Pages records per language, ten menus each.
std::string TableText(int pages, int languages) {
  std::ifstream fixture(std::string(VLM_SITE_FIXTURE) + "Web.xml", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
  // Keeps all that comes before the fixture's row data, including its column definitions, and puts
  // generated rows in place of its own.
  std::string table = text.substr(0, text.find("<ROWDATA>")) + "<ROWDATA>\n";
  // Ids run on through the languages, so language L starts at 100 + L * pages. The last call in
  // main relies on this.
  int id = 100;
  for (int language = 0; language < languages; ++language)
    for (int page = 0; page < pages; ++page, ++id)
      table += "<ROW W_ID=\"" + std::to_string(id) + "\" W_INDEX=\"" + std::to_string(id) +
               "\" W_PAGETYPE=\"0\" W_LANGUAGE=\"Language" + std::to_string(language) + "\" W_CATEGORY=\"Menu " +
               std::to_string(page / (pages / 10 + 1)) + "\" W_MENULEVEL=\"" + std::to_string(page % 3 == 2) +
               "\" W_MENUNAME=\"Page " + std::to_string(page) + "\" W_MENUIMAGE=\"documents\" W_SPECIALPAGEID=\"p" +
               std::to_string(id) + ".html\" W_PAGELEVEL=\"" + std::to_string(10 + page % 90) + "\"/>\n";
  return table + "</ROWDATA>\n</DATAPACKET>\n";
}

std::uintmax_t Bytes(const fs::path& folder) {
  std::uintmax_t total = 0;
  // Files that do not exist count as nothing, so the sum works whichever of the three were
  // written.
  for (const char* name : {"sitemap.ini", "web/sitemap.php", "web/sitemap.xml"})
    if (fs::exists(folder / name)) total += fs::file_size(folder / name);
  return total;
}

// A missing file gets the default time, so creating it between two calls shows as a change.
fs::file_time_type Stamp(const fs::path& file) {
  return fs::exists(file) ? fs::last_write_time(file) : fs::file_time_type{};
}

}  // namespace

int main(int argc, char** argv) {
  const int pages = argc > 1 ? std::atoi(argv[1]) : 2500;
  const int languages = argc > 2 ? std::atoi(argv[2]) : 5;
  // The process id in the name keeps runs at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("site_index_bench_" + std::to_string(getpid()));
  const fs::path project = root / "project";
  fs::create_directories(root / "app");
  fs::create_directories(project);
  // Set before the reset and before the other library calls, so that none of them runs with the
  // caller's own home.
  setenv("VELLOMAR_HOME", (root / "app").c_str(), 1);
  vlm::ResetProgramFolder();
  fs::copy(std::string(VLM_SITE_FIXTURE) + "template", project / "template", fs::copy_options::recursive);
  std::string languageList;
  // These names must match the W_LANGUAGE values that TableText writes.
  for (int language = 0; language < languages; ++language) languageList += "Language" + std::to_string(language) + "|";
  WriteFile(project / "web.ini", "SITELANGUAGES=" + languageList + "\r\nCOMPANYURL=https://www.example.com/\r\n");
  WriteFile(project / "Web.xml", TableText(pages, languages));
  fs::create_directories(project / "web");

  vlm::TWebIni settings(project.string() + "/", false, "bench");
  vlm::Dataset table;
  // Read once, outside the timing, and used for both runs, so the second sees the same table.
  table.Open(vlm::ReadDataSetFile((project / "Web.xml").string()));
  const std::string folder = project.string() + "/";
  std::printf("%d pages in %d languages\n", pages * languages, languages);

  // The first run starts without a sitemap.ini and should report "written". The second should
  // report "unchanged", which shows the cost of finding nothing to do.
  for (int run = 1; run <= 2; ++run) {
    const auto before = Stamp(project / "sitemap.ini");
    const double index = Seconds([&] { vlm::WriteSiteIndexFiles(folder, table, settings); });
    const double xml = Seconds([&] { vlm::WriteXmlSitemaps(folder, table, settings); });
    const bool rewritten = Stamp(project / "sitemap.ini") != before;
    std::printf("run %d: WriteSiteIndexFiles %7.3f s  WriteXmlSitemaps %7.3f s  %8.1f KB on disk  index %s\n", run,
                index, xml, Bytes(project) / 1024.0, rewritten ? "written" : "unchanged");
  }
  std::string section;
  // The same call is timed twice, so a difference between a first and a repeated read becomes
  // visible.
  for (const char* when : {"first", "again"}) {
    const double read =
        Seconds([&] { section = vlm::ReadSitemapSection(folder, "Language2", false, 100 + 2 * pages); });
    std::printf("ReadSitemapSection (one menu of one language, %s): %7.4f s, %zu bytes\n", when, read, section.size());
  }
  fs::remove_all(root);
  return 0;
}
