// The bullet pictures of exported lists: 13 × 13 tiles of the program's
// bullet strip "bmp/bullets.png", written as PNG files with their transparency.
#pragma once
#include <string>

namespace vlm {

class ExportContext;

// Writes tile BulletNo − 3 (bullet 2, which the strip lacks, takes tile 0)
// to FileName and to CopyName (when not empty). False, writing nothing, when
// the strip is missing or unreadable. Throws when a file cannot be written.
bool WriteBulletPicture(const ExportContext& context, int bulletNo, const std::string& fileName,
                        const std::string& copyName);

}  // namespace vlm
