// Publishing speed against reference tools, each run as its own process:
// vlm-publish against `lftp mirror -R --parallel=1` uploading the same tree
// to one proftpd on 127.0.0.1, and `vlm-publish --local` against `cp -a`
// into a folder (vlm-publish syncs its copies before its history names them,
// cp -a does not sync). Two trees, 2,000 files of 1-20 KB (pages with CRLF lines)
// and 200 files of 1 MB, each in three steps: the first upload, a run with
// no change, and a run after one file changed. The tools alternate which
// goes first; each step runs ROUNDS times (default 3) and the table gives
// medians of the time and the peak resident memory.
//
//   upload_bench [ROUNDS] [small|large]   (both trees unless one is named)
// UPLOAD_BENCH_WRAP, when set, is put before each vlm-publish command, so a
// profiler can watch it (e.g. "strace -f -c -o /tmp/publish.strace"); the
// tools' output is kept in UPLOAD_BENCH_LOG when that names a file.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/core/text/encoding/scramble.h"
#include "platform/testing/ftp_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Tree {
  const char* name;
  int files = 0;
  double megabytes = 0;
  fs::path project;  // a project folder whose web/ holds the tree
};

struct Sample {
  double seconds = 0;
  long peakRssKb = 0;
};

// Deterministic contents, so every run sends the same bytes.
void WriteTreeFile(Tree& tree, std::mt19937& random, const fs::path& path, size_t size, bool page) {
  fs::create_directories(path.parent_path());
  std::string bytes(size, ' ');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + random() % 26);
  if (page)
    for (size_t i = 78; i + 1 < size; i += 80) bytes[i] = '\r', bytes[i + 1] = '\n';
  std::ofstream(path, std::ios::binary) << bytes;
  ++tree.files;
  tree.megabytes += static_cast<double>(size) / (1024.0 * 1024.0);
}

Tree MakeTree(const char* name, const fs::path& root, bool small) {
  Tree tree{name};
  tree.project = root / name;
  fs::create_directories(tree.project);
  fs::copy(VLM_PUBLISH_SITE "Web.xml", tree.project / "Web.xml");
  const fs::path web = tree.project / "web";
  std::mt19937 random(20261214);
  if (small)
    for (int i = 0; i < 2000; ++i)
      WriteTreeFile(tree, random, web / ("folder" + std::to_string(i % 40)) / ("page" + std::to_string(i) + ".html"),
                    1024 + random() % (19 * 1024), true);
  else
    for (int i = 0; i < 200; ++i)
      WriteTreeFile(tree, random, web / "media" / ("clip" + std::to_string(i) + ".mp4"), 1024 * 1024, false);
  return tree;
}

// Runs a command as its own process (the shell execs it), its output into
// a log; the wall time and the process's peak resident memory.
Sample Measure(const std::string& command, const fs::path& log) {
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const std::string line = "exec " + command + " >>'" + log.string() + "' 2>&1";
    execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const Sample sample{std::chrono::duration<double>(Clock::now() - start).count(), usage.ru_maxrss};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "upload_bench: failed (see %s): %s\n", log.c_str(), command.c_str());
    std::exit(1);
  }
  return sample;
}

// Sets keys of the project's settings and keeps the rest: the program keeps
// the settings it saved (their WebID) over an older-looking file.
void SetSettings(const Tree& tree, const std::vector<std::pair<std::string, std::string>>& values) {
  const fs::path file = tree.project / "web.ini";
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) text = "SITELANGUAGES=English|\r\nFOOTERS=4|\r\nWebID=6\r\n";
  for (const auto& [key, value] : values) {
    const std::string line = key + "=" + value + "\r\n";
    size_t at = text.rfind("\n" + key + "=");
    if (at == std::string::npos) {
      text += line;
      continue;
    }
    ++at;
    const size_t end = text.find('\n', at);
    text.replace(at, end == std::string::npos ? std::string::npos : end + 1 - at, line);
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The project's upload history gone, so the next run sends the whole tree.
void ForgetUploads(const Tree& tree) {
  for (const char* file : {"webupload.txt", "onserver.txt", "webupload_dir.txt", "onserver_dir.txt"})
    fs::remove(tree.project / file);
}

// One changed file: new bytes and a newer time.
void ChangeOneFile(const Tree& tree) {
  fs::path first;
  for (const auto& entry : fs::recursive_directory_iterator(tree.project / "web"))
    if (entry.is_regular_file() && (first.empty() || entry.path() < first)) first = entry.path();
  std::ofstream(first, std::ios::binary | std::ios::app) << "changed\r\n";
  fs::last_write_time(first, fs::last_write_time(first) + std::chrono::minutes(2));
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

struct Results {
  // (tree, step, tool) -> samples
  std::map<std::string, std::vector<Sample>> samples;
  std::vector<std::string> order;
  void Add(const std::string& key, const Sample& sample) {
    if (!samples.count(key)) order.push_back(key);
    samples[key].push_back(sample);
  }
  double MedianSeconds(const std::string& key) const {
    std::vector<double> values;
    for (const Sample& s : samples.at(key)) values.push_back(s.seconds);
    return Median(values);
  }
  double MedianRssMb(const std::string& key) const {
    std::vector<double> values;
    for (const Sample& s : samples.at(key)) values.push_back(static_cast<double>(s.peakRssKb) / 1024.0);
    return Median(values);
  }
};

std::string Key(const Tree& tree, const char* step, const char* tool) {
  return std::string(tree.name) + "|" + step + "|" + tool;
}

void PrintRow(const Results& results, const Tree& tree, const char* step, const char* tool, const char* reference,
              int files, double megabytes) {
  const std::string key = Key(tree, step, tool);
  const double seconds = results.MedianSeconds(key);
  const double referenceSeconds = results.MedianSeconds(Key(tree, step, reference));
  char rates[64] = "        -          -";
  if (files > 0) std::snprintf(rates, sizeof rates, "%9.1f  %9.1f", files / seconds, megabytes / seconds);
  std::printf("%-6s %-13s %-20s %8.3f %s  %6.2fx  %8.1f\n", tree.name, step, tool, seconds, rates,
              referenceSeconds / seconds, results.MedianRssMb(key));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const fs::path root = fs::temp_directory_path() / ("upload_bench_" + std::to_string(getpid()));
  fs::create_directories(root / "app" / "data");
  setenv("VELLOMAR_HOME", (root / "app").c_str(), 1);
  const std::string only = argc > 2 ? argv[2] : "";
  std::vector<Tree> trees;
  if (only != "large") trees.push_back(MakeTree("small", root, true));
  if (only != "small") trees.push_back(MakeTree("large", root, false));

  std::unique_ptr<vlm::testing::FtpServer> server;
  try {
    server = std::make_unique<vlm::testing::FtpServer>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "upload_bench: no FTP server: %s\n", error.what());
    return 1;
  }
  setenv("LFTP_PASSWORD", server->password().c_str(), 1);
  const std::string port = std::to_string(server->port());
  const char* wrap = std::getenv("UPLOAD_BENCH_WRAP");
  const std::string publish = (wrap && *wrap ? std::string(wrap) + " " : std::string()) + VLM_PUBLISH_TOOL;
  const char* keptLog = std::getenv("UPLOAD_BENCH_LOG");
  const fs::path log = keptLog && *keptLog ? fs::path(keptLog) : root / "tools.log";
  Results results;

  for (const Tree& tree : trees) {
    const std::string web = (tree.project / "web").string() + "/";
    for (int round = 0; round < rounds; ++round) {
      const std::string suffix = std::string(tree.name) + std::to_string(round);
      const std::string lftp = "lftp --env-password -u " + server->user() + " -p " + port +
                               " -e \"set ftp:ssl-allow no; set cmd:fail-exit yes; mirror -R --parallel=1 " + web +
                               " /lftp-" + suffix + "; quit\" 127.0.0.1";
      SetSettings(tree, {{"UPLOADTODIR", "FALSE"},
                         {"FTPHOST", "127.0.0.1:" + port},
                         {"FTPHOSTSUBDIR", "/vlm-" + suffix},
                         {"FTPUSERID", server->user()},
                         {"FTPUSERPWD", vlm::ScrambleText(server->password())}});
      ForgetUploads(tree);
      const std::string vlm = publish + " '" + tree.project.string() + "'";
      // Alternate which tool meets a warm or a cold server and disk first.
      const bool lftpFirst = round % 2 == 1;
      for (const char* step : {"first upload", "no change", "one changed"}) {
        if (std::string(step) == "one changed") ChangeOneFile(tree);
        for (int turn = 0; turn < 2; ++turn) {
          const bool lftpTurn = (turn == 0) == lftpFirst;
          // The server's writes of the other tool's upload reach the disk
          // first, so that each tool pays for its own.
          sync();
          results.Add(Key(tree, step, lftpTurn ? "lftp --parallel=1" : "vlm-publish"),
                      Measure(lftpTurn ? lftp : vlm, log));
        }
      }
      fs::remove_all(server->Root() + "vlm-" + suffix);
      fs::remove_all(server->Root() + "lftp-" + suffix);

      const fs::path vlmOut = root / ("out-vlm-" + suffix), cpOut = root / ("out-cp-" + suffix);
      SetSettings(tree, {{"UPLOADTODIR_DIR", vlmOut.string() + "/"}});
      ForgetUploads(tree);
      const std::string copy = "cp -a '" + web + "' '" + cpOut.string() + "'";
      const std::string local = publish + " --local '" + tree.project.string() + "'";
      for (int turn = 0; turn < 2; ++turn) {
        const bool cpTurn = (turn == 0) == lftpFirst;
        // vlm-publish makes its copies durable before its history names them:
        // what others left unwritten on the disk is written first, so that it
        // pays for its own copies only.
        sync();
        results.Add(Key(tree, "folder", cpTurn ? "cp -a" : "vlm-publish --local"), Measure(cpTurn ? copy : local, log));
      }
      fs::remove_all(vlmOut);
      fs::remove_all(cpOut);
    }
  }

  std::printf(
      "One proftpd on 127.0.0.1, plain FTP; medians of %d rounds. ratio: the reference's time / this time "
      "(1.00x or more: as fast or faster).\n",
      rounds);
  std::printf("%-6s %-13s %-20s %8s %9s  %9s  %7s  %8s\n", "tree", "step", "tool", "seconds", "files/s", "MB/s",
              "ratio", "RSS MB");
  for (const Tree& tree : trees) {
    std::printf("# %s: %d files, %.1f MB\n", tree.name, tree.files, tree.megabytes);
    for (const char* step : {"first upload", "no change", "one changed"}) {
      const bool first = std::string(step) == "first upload";
      for (const char* tool : {"vlm-publish", "lftp --parallel=1"})
        PrintRow(results, tree, step, tool, "lftp --parallel=1", first ? tree.files : 0, first ? tree.megabytes : 0);
    }
    for (const char* tool : {"vlm-publish --local", "cp -a"})
      PrintRow(results, tree, "folder", tool, "cp -a", tree.files, tree.megabytes);
  }
  server.reset();
  fs::remove_all(root);
  return 0;
}
