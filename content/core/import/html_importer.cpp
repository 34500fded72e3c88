/*
 * Starts each import from a clean state, hands the text to an ImportRun and, for clipboard data,
 * first swaps in the settings that data needs. ImportClipboardHtml parses the header, sets
 * encoding, base address, picture folder and fragment offsets, and then goes through the same
 * ImportHtml as a file does. The run leaves its results in the importer's own members, and
 * GetFragmentRange turns the fragment state among them into item numbers, so it has to be asked
 * before the next import resets that state.
 */
#include "content/core/import/html_importer.h"

#include "content/core/import/clipboard_html.h"
#include "content/core/import/import_run.h"

namespace vlm {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Puts a value back when the scope ends, however it ends.
template <typename T>
class Restore {
 public:
  explicit Restore(T& value) : value_(value), saved_(value) {}
  ~Restore() { value_ = std::move(saved_); }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& value_;
  T saved_;
};

}  // namespace

TRvHtmlImporter::TRvHtmlImporter() = default;

void TRvHtmlImporter::ImportHtml(std::string_view text) {
  // The start and end offsets are not reset here, because ImportClipboardHtml sets them just
  // before it calls this method.
  fragment_.document = nullptr;
  fragment_.firstItem = fragment_.lastItem = -1;
  fragment_.table = nullptr;
  fragment_.endPassed = false;
  title_.clear();
  backgroundGraphic_.reset();
  if (!document_) return;
  bool utf8 = encoding == HtmlEncoding::Utf8;
  if (text.starts_with(kUtf8Mark)) {
    text.remove_prefix(kUtf8Mark.size());
    utf8 = true;
    // The offsets count from the mark, so they move back with the text: 120 becomes 117, and 2
    // stops at 0. A start of -1 means no fragment and stays as it is.
    if (fragment_.start >= 0) {
      fragment_.start = std::max(fragment_.start - 3, 0L);
      fragment_.end = std::max(fragment_.end - 3, 0L);
    }
  }
  ImportRun run(*this, text, utf8);
  run.Run();
}

ImportResult TRvHtmlImporter::ImportClipboardHtml(std::string_view data) {
  ClipboardHtmlParse parsed = ParseClipboardHtml(data);
  if (!parsed.error.empty()) return {false, parsed.error};
  if (!parsed.data) return {};
  const ClipboardBase base = ClipboardBaseAddress(parsed.data->sourceUrl);

  // The guards must stand before the assignments below, since they save the caller's values when
  // they are built and put them back on every way out.
  Restore keepEncoding(encoding);
  Restore keepStart(fragment_.start);
  Restore keepEnd(fragment_.end);
  const std::string folder = pictures_.importFolder();
  struct KeepFolder {
    ImportPictureReader& reader;
    std::string folder;
    ~KeepFolder() { reader.SetImportFolder(folder); }
  } keepFolder{pictures_, folder};

  encoding = HtmlEncoding::Utf8;
  baseAddress_ = base.address;
  // Pictures of a web page come only through the picture request.
  pictures_.SetImportFolder(base.local ? base.address : "");
  fragment_.start = parsed.data->fragmentStart;
  fragment_.end = parsed.data->fragmentEnd;
  ImportHtml(parsed.data->html);
  return {};
}

std::optional<FragmentRange> TRvHtmlImporter::GetFragmentRange() const {
  if (!fragment_.document) return std::nullopt;
  FragmentRange range{fragment_.document, fragment_.firstItem, fragment_.lastItem};
  const int count = range.document->count();
  if (fragment_.table) {
    // If the table is no longer among the items, these values remain and the range becomes the
    // whole document.
    range.firstItem = 0;
    range.lastItem = -1;
    for (int i = 0; i < count; ++i)
      if (range.document->item(i).table.get() == fragment_.table) range.firstItem = range.lastItem = i;
  }
  // An end that was never reached (-1), or one past the last item, becomes the last item; an empty
  // document gives -1.
  if (range.lastItem < 0 || range.lastItem >= count) range.lastItem = count - 1;
  return range;
}

}  // namespace vlm
