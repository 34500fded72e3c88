// How the FTP upload treats a file by its name.
#pragma once
#include <string>

namespace vlm {

// The name a file is stored under until it is complete and renamed; no
// history, list or clean-up rule takes it for a site file.
std::string PartialUploadName(const std::string& name);

// A data file the live site writes: a ".vlm.php" name in "vlm_data/".
bool IsFtpDataFile(const std::string& path);

// An ".xml" file whose name without extension is a number above 0.
bool IsNumberedXml(const std::string& name);

// Sent as ASCII (TYPE A): the page and text extensions, and those of the
// ASCIIUPLOADEXT setting ("|"-separated). An empty field matches a name
// without extension.
bool IsAsciiUpload(const std::string& name, const std::string& asciiUploadExt);

}  // namespace vlm
