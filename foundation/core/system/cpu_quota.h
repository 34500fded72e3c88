// The CPU time a control group allows its processes, as a number of CPUs:
// a container given one and a half CPUs on a machine of eight keeps no
// more than two threads busy, however many CPUs it may run on.
#pragma once
#include <optional>
#include <string_view>

namespace vlm {

// The CPUs a quota of `quota` microseconds in every `period` allows,
// rounded up ("150000" in "100000": 2); nothing when either is not a
// positive whole number (v1 writes "-1" for no quota).
std::optional<int> CpuQuotaOf(std::string_view quota, std::string_view period);
// The same from a cgroup v2 "cpu.max" text ("200000 100000"); nothing for
// "max 100000" (no quota) or a text that is not one.
std::optional<int> CpuQuotaOfCpuMax(std::string_view cpuMax);

// The smallest quota on the way from the process's own control group up to
// the root of its hierarchy (v2, else v1's cpu controller), read once per
// process; nothing where no quota is set or the system shows none.
std::optional<int> ProcessCpuQuota();

}  // namespace vlm
