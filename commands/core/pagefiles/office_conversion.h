// How an office document (.docx, .odt, .doc, .rtf) becomes HTML through the
// converter installed on the system: LibreOffice's headless convert or
// pandoc. The plan is an argument vector run without a shell, on a copy of
// the document with a fixed safe name, so neither blanks nor a leading "-"
// in the user's file name reach the converter; LibreOffice runs on a
// private profile so a running LibreOffice neither takes nor blocks the job.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The converters found on PATH; an empty path means not installed.
struct OfficeConverters {
  std::string libreOffice;
  std::string pandoc;
};

// The work folder's layout: the copy of the document, the HTML with its
// pictures, and LibreOffice's profile.
struct OfficeWorkFolder {
  explicit OfficeWorkFolder(const std::string& folder);
  std::string source;   // the copy of the document, without its extension
  std::string output;   // folder of the HTML and its pictures
  std::string html;     // the HTML file the converter writes
  std::string profile;  // LibreOffice's private user installation
};

struct OfficeConversionPlan {
  std::string program;  // empty: refused, see refusal
  std::vector<std::string> arguments;
  std::string source;   // where the copy of the document goes
  std::string refusal;  // the message for the user when no converter can do it
};

OfficeConversionPlan PlanOfficeConversion(const OfficeConverters& converters, const std::string& file,
                                          const OfficeWorkFolder& work);

}  // namespace vlm
