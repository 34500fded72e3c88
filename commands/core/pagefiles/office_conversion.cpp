/*
 * Decides which converter turns an office document into HTML and builds its command line, without
 * running anything or touching a file. The extension picks the format, LibreOffice is preferred
 * over pandoc, and a plan with an empty program carries a refusal instead. The caller has to copy
 * the document to the plan's source before it runs the program.
 */
#include "commands/core/pagefiles/office_conversion.h"

#include <array>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

// The extension and pandoc's name of its format; "" where pandoc cannot read
// it.
struct OfficeFormat {
  const char* extension;
  const char* pandocFormat;
};
constexpr std::array<OfficeFormat, 4> kOfficeFormats{{
    {".docx", "docx"},
    {".odt", "odt"},
    {".rtf", "rtf"},
    {".doc", ""},
}};

// The pointer leads into the constant table, so it stays valid; nullptr means an unknown
// extension. Case does not matter: "A.DOCX" finds ".docx".
const OfficeFormat* FormatOf(const std::string& file) {
  const std::string extension = LowerAscii(ExtractFileExt(FileNameOf(file)));
  for (const OfficeFormat& format : kOfficeFormats)
    if (extension == format.extension) return &format;
  return nullptr;
}

OfficeConversionPlan Refused(std::string message) {
  OfficeConversionPlan plan;
  plan.refusal = std::move(message);
  return plan;
}

}  // namespace

// With "/tmp/w" the copy is "/tmp/w/source/document" plus its extension and the result
// "/tmp/w/html/document.html". The html member is built from output, so output must stay declared
// before it.
OfficeWorkFolder::OfficeWorkFolder(const std::string& folder)
    : source(IncludeTrailingSlash(folder) + "source/document"),
      output(IncludeTrailingSlash(folder) + "html/"),
      html(output + "document.html"),
      profile(IncludeTrailingSlash(folder) + "profile") {}

OfficeConversionPlan PlanOfficeConversion(const OfficeConverters& converters, const std::string& file,
                                          const OfficeWorkFolder& work) {
  const OfficeFormat* format = FormatOf(file);
  if (format == nullptr) return Refused("\"" + FileNameOf(file) + "\" is not an office document.");
  const std::string source = work.source + format->extension;
  // LibreOffice gets only a folder for its result and names the file after the source, which is
  // why the copy and the HTML file share the name "document".
  if (!converters.libreOffice.empty())
    return {.program = converters.libreOffice,
            .arguments = {"-env:UserInstallation=" + LocalFileUrl(work.profile), "--headless", "--norestore",
                          "--convert-to", "html", "--outdir", work.output, source},
            .source = source,
            .refusal = ""};
  if (!converters.pandoc.empty() && *format->pandocFormat != '\0')
    return {.program = converters.pandoc,
            .arguments = {std::string("--from=") + format->pandocFormat, "--to=html", "--extract-media=" + work.output,
                          "--output=" + work.html, source},
            .source = source,
            .refusal = ""};
  // Only a ".doc" with pandoc alone gets this far; the message names the package that helps.
  if (!converters.pandoc.empty())
    return Refused("\"" + FileNameOf(file) +
                   "\" can be imported with LibreOffice only: install the Debian package \"libreoffice-writer\".");
  return Refused(
      "No office document converter is installed: install the Debian package \"libreoffice-writer\" (LibreOffice) or "
      "\"pandoc\".");
}

}  // namespace vlm
