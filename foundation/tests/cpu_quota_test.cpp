// A control group's CPU quota as a number of CPUs.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "foundation/core/system/cpu_quota.h"

namespace vlm {
namespace {

TEST(CpuQuota, ReadFromCgroupFiles) {
  const struct {
    std::string_view text;
    std::optional<int> cpus;
  } cpuMax[] = {
      {"max 100000", std::nullopt},
      {"max 100000\n", std::nullopt},
      {"200000 100000", 2},
      {"200000 100000\n", 2},
      {"50000 100000", 1},
      {"150000 100000", 2},
      {"1000 100000", 1},
      {"garbage", std::nullopt},
      {"", std::nullopt},
      {"200000", std::nullopt},
      {"0 100000", std::nullopt},
      {"-1 100000", std::nullopt},
      {"200000 0", std::nullopt},
      {"200000 x", std::nullopt},
      {"99999999999999999999 1", std::nullopt},
  };
  for (const auto& c : cpuMax) EXPECT_EQ(CpuQuotaOfCpuMax(c.text), c.cpus) << '"' << c.text << '"';
  // The older hierarchy keeps the two in files of their own; "-1" is no quota.
  EXPECT_EQ(CpuQuotaOf("-1\n", "100000\n"), std::nullopt);
  EXPECT_EQ(CpuQuotaOf("300000\n", "100000\n"), 3);
  EXPECT_EQ(CpuQuotaOf("250000\n", "100000\n"), 3);
}

}  // namespace
}  // namespace vlm
