// The file time an upload history stores: the last-write time as local time
// packed into a DOS date-time, 2048 (one hour-field step) less while daylight
// saving time is in effect. Offset and daylight flag are those in force when
// the folder scan starts, never those of the file's own date, so an unchanged
// file keeps its value across the change of season.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace vlm {

using SystemTime = std::chrono::system_clock::time_point;

// The local zone as it stands at one moment (from TZ, through localtime_r).
struct ScanZone {
  long utcOffsetSeconds = 0;
  bool daylight = false;
};
ScanZone ScanZoneAt(SystemTime moment);

// Bits 0-4 seconds / 2, 5-10 minutes, 11-15 hours, 16-20 day, 21-24 month,
// 25-31 years since 1980, read as a signed 32-bit number. Years outside
// 1980-2107 give 0.
std::int32_t DosPack(int year, int month, int day, int hour, int minute, int second);

// The stamp of a file last written at fileTime, scanned in zone. Near
// midnight the 2048 borrows from the date part; the value is only compared.
std::int32_t PackUploadTime(SystemTime fileTime, const ScanZone& zone);

// The stamp of the file at path with the zone of scanStart (the clock port's
// "now" at the start of a scan); 0 when the file cannot be read.
std::int32_t PackedUploadTime(const std::string& path, SystemTime scanStart);
// The same with the zone taken once for a whole scan.
std::int32_t PackedUploadTime(const std::string& path, const ScanZone& zone);

}  // namespace vlm
