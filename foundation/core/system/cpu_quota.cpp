#include "foundation/core/system/cpu_quota.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vlm {
namespace {

std::optional<long long> PositiveWhole(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

std::string ReadSmallFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t to = text.find(separator, from);
    parts.push_back(text.substr(from, to - from));
    if (to == std::string_view::npos) return parts;
    from = to + 1;
  }
}

bool NamesCpuController(std::string_view list) {
  const std::vector<std::string_view> names = Split(list, ',');
  return std::find(names.begin(), names.end(), "cpu") != names.end();
}

// Where a hierarchy is mounted, and which of its groups the mount shows at
// its top ("/" unless the mount shows only part of it).
struct GroupMount {
  std::string root;
  fs::path point;
};

// The cgroup v2 mount (`v2`) or the v1 mount of the cpu controller in
// /proc/self/mountinfo ("36 35 0:30 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu").
std::optional<GroupMount> FindGroupMount(std::string_view mountinfo, bool v2) {
  for (std::string_view line : Split(mountinfo, '\n')) {
    const std::vector<std::string_view> fields = Split(line, ' ');
    const auto dash = std::find(fields.begin(), fields.end(), "-");
    if (fields.size() < 5 || dash == fields.end() || fields.end() - dash < 4) continue;
    const bool found = v2 ? dash[1] == "cgroup2" : dash[1] == "cgroup" && NamesCpuController(dash[3]);
    if (found) return GroupMount{.root = std::string(fields[3]), .point = std::string(fields[4])};
  }
  return std::nullopt;
}

// The process's group in that hierarchy, from /proc/self/cgroup ("0::/user.slice" for v2,
// "4:cpu,cpuacct:/docker/abc" for v1).
std::optional<std::string> ProcessGroup(std::string_view cgroup, bool v2) {
  for (std::string_view line : Split(cgroup, '\n')) {
    const std::vector<std::string_view> fields = Split(line, ':');
    if (fields.size() < 3) continue;
    const bool found = v2 ? fields[0] == "0" && fields[1].empty() : NamesCpuController(fields[1]);
    // A path may itself hold colons.
    if (found) return std::string(line.substr(fields[0].size() + fields[1].size() + 2));
  }
  return std::nullopt;
}

std::optional<int> QuotaOfGroup(const fs::path& folder, bool v2) {
  if (v2) return CpuQuotaOfCpuMax(ReadSmallFile(folder / "cpu.max"));
  return CpuQuotaOf(ReadSmallFile(folder / "cpu.cfs_quota_us"), ReadSmallFile(folder / "cpu.cfs_period_us"));
}

// A group's quota holds for every group below it, so the smallest on the
// way up counts.
std::optional<int> SmallestQuotaUp(bool v2) {
  const std::optional<GroupMount> mount = FindGroupMount(ReadSmallFile("/proc/self/mountinfo"), v2);
  const std::optional<std::string> group = ProcessGroup(ReadSmallFile("/proc/self/cgroup"), v2);
  if (!mount || !group) return std::nullopt;
  // A mount that shows only part of the hierarchy (a container's) shows
  // the process's group below its top, or, in a group namespace, as its top.
  std::string_view below = *group;
  if (mount->root != "/") below = below.starts_with(mount->root) ? below.substr(mount->root.size()) : "";
  while (below.starts_with('/')) below.remove_prefix(1);
  std::optional<int> smallest;
  fs::path folder = below.empty() ? mount->point : mount->point / below;
  for (int depth = 0; depth < 64; ++depth) {
    if (const std::optional<int> quota = QuotaOfGroup(folder, v2))
      smallest = std::min(smallest.value_or(*quota), *quota);
    if (folder == mount->point || !folder.has_relative_path()) break;
    folder = folder.parent_path();
  }
  return smallest;
}

}  // namespace

std::optional<int> CpuQuotaOf(std::string_view quota, std::string_view period) {
  const std::optional<long long> time = PositiveWhole(quota), every = PositiveWhole(period);
  if (!time || !every) return std::nullopt;
  const long long cpus = *time / *every + (*time % *every != 0 ? 1 : 0);
  return static_cast<int>(std::min<long long>(cpus, 1 << 20));
}

std::optional<int> CpuQuotaOfCpuMax(std::string_view cpuMax) {
  const std::size_t space = cpuMax.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  return CpuQuotaOf(cpuMax.substr(0, space), cpuMax.substr(space + 1));
}

std::optional<int> ProcessCpuQuota() {
  // Both are looked at: a system may mount v2 for some controllers and v1
  // for the cpu controller.
  static const std::optional<int> quota = [] {
    const std::optional<int> v2 = SmallestQuotaUp(true), v1 = SmallestQuotaUp(false);
    if (v2 && v1) return std::optional<int>(std::min(*v2, *v1));
    return v2 ? v2 : v1;
  }();
  return quota;
}

}  // namespace vlm
