#include "templates/core/import/export_css_fuzz_entry.h"

#include <exception>
#include <filesystem>

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "imaging/core/pictures/picture.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "templates/core/import/export_converter.h"

namespace vlm {
namespace {

// A length the conversion computed from a few of the sheet's lengths (an
// area is a sidebar less twice a padding) and the small header picture: a
// wrapped sum lies far outside.
bool WithinComputedRange(std::string_view length) {
  constexpr int kRoom = 3 * kMaxCssLength;
  return ParseCssLength(length, {.min = -kRoom, .max = kRoom}).check == LengthCheck::kInRange;
}

std::string CheckComputedLengths(const std::string& styles, const std::string& page) {
  // The header rule is appended after the sheet, so the last one is the
  // conversion's.
  const size_t header = styles.rfind("#eima{padding:");
  if (header != std::string::npos) {
    const std::string padding = ExtractBetween(styles.substr(header), "padding:", ";");
    const size_t blank = padding.find(' ');
    if (blank == std::string::npos || !WithinComputedRange(padding.substr(0, blank)) ||
        !WithinComputedRange(padding.substr(blank + 1)))
      return "the header padding is \"" + padding + "\"";
  }
  for (size_t at = page.find("%area("); at != std::string::npos; at = page.find("%area(", at + 1)) {
    const std::string width = ExtractBetween(page.substr(at), ",", ",");
    if (!WithinComputedRange(width)) return "a sidebar area is \"" + width + "\" wide";
  }
  return {};
}

}  // namespace

std::string ExerciseExportedStyleSheet(std::string_view bytes, const std::string& scratchFolder,
                                       const std::string& pageFolder, const std::string& sharedFolder) {
  const std::string source = scratchFolder + "export/", work = scratchFolder + "work/";
  try {
    std::filesystem::remove_all(source);
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(source + "images/");
    std::filesystem::create_directories(work + "images/");
    CopyFileTo(pageFolder + "index.html", source + "index.html");
    CopyFileTo(pageFolder + "script.js", source + "script.js");
    SavePicture(NewPng(200, 60, 255, TColor{0x855C2E}), source + "images/header.png", PictureFormat::kPng);
    SavePicture(NewPng(20, 24, 255, TColor{0xDDDDDD}), source + "images/subitem.png", PictureFormat::kPng);
    SaveTextFile(source + "style.css", std::string(bytes));

    const ExportConversionResult result = ConvertExportedTemplate({source, work, "index.html", sharedFolder, "art-"});
    if (result.menuKind == 0) return "";  // a sheet without the class prefix: the question was refused
    return CheckComputedLengths(LoadTextFile(work + "styles.css"), LoadTextFile(work + "noframes.html"));
  } catch (const PictureError&) {
    return "";
  } catch (const std::exception& e) {
    return std::string("threw ") + e.what();
  }
}

}  // namespace vlm
