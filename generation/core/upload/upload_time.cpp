/*
 * Turns a file's write time into the number an upload history compares. The zone is read once for
 * a moment and then applied to the files, so that their stamps do not depend on the season of
 * their own dates.
 */
#include "generation/core/upload/upload_time.h"

#include <sys/stat.h>

#include <ctime>

namespace vlm {
namespace {

constexpr std::int32_t kDaylightStep = 2048;  // one step of the hour field

}  // namespace

ScanZone ScanZoneAt(SystemTime moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_gmtoff, local.tm_isdst > 0};
}

std::int32_t DosPack(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1980 || year > 2107) return 0;
  // 2024-01-02 03:04:06 gives 1478629507. From 2044 on the year reaches the top bit and the result
  // is negative.
  const std::uint32_t packed = static_cast<std::uint32_t>(year - 1980) << 25 | static_cast<std::uint32_t>(month) << 21 |
                               static_cast<std::uint32_t>(day) << 16 | static_cast<std::uint32_t>(hour) << 11 |
                               static_cast<std::uint32_t>(minute) << 5 | static_cast<std::uint32_t>(second / 2);
  return static_cast<std::int32_t>(packed);
}

std::int32_t PackUploadTime(SystemTime fileTime, const ScanZone& zone) {
  // The offset is added by hand and split with gmtime_r, as localtime_r would apply the rules of
  // the file's own date. The offset includes the summer hour, which the 2048 takes back: 10:00 UTC
  // is 11:00 at one hour ahead, and in summer 12:00 less one step, again 11:00.
  const std::time_t shifted = std::chrono::system_clock::to_time_t(fileTime) + zone.utcOffsetSeconds;
  std::tm t{};
  gmtime_r(&shifted, &t);
  const std::int32_t packed = DosPack(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  // Unsigned arithmetic: a stamp of a year past 2043 is negative and must wrap, not overflow.
  return zone.daylight ? static_cast<std::int32_t>(static_cast<std::uint32_t>(packed) - kDaylightStep) : packed;
}

std::int32_t PackedUploadTime(const std::string& path, SystemTime scanStart) {
  return PackedUploadTime(path, ScanZoneAt(scanStart));
}

std::int32_t PackedUploadTime(const std::string& path, const ScanZone& zone) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  return PackUploadTime(std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec), zone);
}

}  // namespace vlm
