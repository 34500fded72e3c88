/*
 * Carries rich text between RTF files and a QTextDocument, with RtfDocument as the form in
 * between. Loading reads the bytes, parses them and fills the document; saving collects paragraphs
 * and runs from the document, writes them as RTF and replaces the file. Only alignment, bold,
 * italic, underline and text colour pass through. FillTextDocument and RichTextOf mirror each
 * other, so a change to one needs its counterpart in the other.
 */
#include "foundation/gui/text/rich_text_file.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

namespace vlm {
namespace {

Qt::Alignment AlignmentOf(RtfAlign align) {
  switch (align) {
    case RtfAlign::kCentre: return Qt::AlignHCenter;
    case RtfAlign::kRight: return Qt::AlignRight;
    case RtfAlign::kJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
  }
}

// Tests single flags, because a Qt alignment can also hold a vertical part: AlignCenter is
// AlignHCenter with AlignVCenter and gives kCentre.
RtfAlign AlignOf(Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return RtfAlign::kCentre;
  if (alignment & Qt::AlignRight) return RtfAlign::kRight;
  if (alignment & Qt::AlignJustify) return RtfAlign::kJustify;
  return RtfAlign::kLeft;
}

QTextCharFormat FormatOf(const RtfRun& run) {
  QTextCharFormat format;
  format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(run.italic);
  format.setFontUnderline(run.underline);
  // A negative colour means none. The foreground then stays unset, and RichTextOf reads it back as
  // no colour.
  if (run.colour >= 0) format.setForeground(QColor::fromRgb(static_cast<QRgb>(run.colour)));
  return format;
}

}  // namespace

void FillTextDocument(QTextDocument& document, const RtfDocument& rich) {
  document.clear();
  QTextCursor cursor(&document);
  for (std::size_t p = 0; p < rich.paragraphs.size(); ++p) {
    const RtfParagraph& paragraph = rich.paragraphs[p];
    QTextBlockFormat block;
    block.setAlignment(AlignmentOf(paragraph.align));
    // A cleared document still has one empty block, which the first paragraph takes over.
    // Inserting a block for it too would leave a blank line on top.
    if (p == 0)
      cursor.setBlockFormat(block);
    else
      cursor.insertBlock(block, QTextCharFormat());
    for (const RtfRun& run : paragraph.runs) {
      // A line break inside the paragraph is Qt's line separator.
      QString text = QString::fromStdString(run.text);
      // insertText would turn a plain line feed into a new block and so split the paragraph.
      text.replace('\n', QChar::LineSeparator);
      cursor.insertText(text, FormatOf(run));
    }
  }
  // Filling counts as editing, so the flag is reset for a freshly filled document.
  document.setModified(false);
}

RtfDocument RichTextOf(const QTextDocument& document) {
  RtfDocument rich;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    RtfParagraph paragraph;
    paragraph.align = AlignOf(block.blockFormat().alignment());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      RtfRun run;
      QString text = fragment.text();
      text.replace(QChar::LineSeparator, '\n');
      run.text = text.toStdString();
      // The run knows only bold or not, so each weight from DemiBold up becomes bold.
      run.bold = format.fontWeight() >= QFont::DemiBold;
      run.italic = format.fontItalic();
      run.underline = format.fontUnderline();
      // An unset foreground yields a brush whose colour is black, so without this check uncoloured
      // text would be saved as black. The mask drops the alpha byte: 0xFFCC0000 becomes 0xCC0000.
      if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        run.colour = static_cast<std::int32_t>(format.foreground().color().rgb() & 0xFFFFFF);
      // Qt can split text over differences that a run does not hold, such as weights 600 and 700.
      // Neighbours that look alike are joined again.
      if (!paragraph.runs.empty() && paragraph.runs.back().SameLook(run))
        paragraph.runs.back().text += run.text;
      else
        paragraph.runs.push_back(run);
    }
    // An empty block is kept as a paragraph without runs, so blank lines survive a save.
    rich.paragraphs.push_back(std::move(paragraph));
  }
  // The document's one empty block is no paragraph.
  if (rich.paragraphs.size() == 1 && rich.paragraphs[0].runs.empty()) rich.paragraphs.clear();
  return rich;
}

// The document is replaced in either case: when the file cannot be read or parsed, it ends up
// empty and the result is false.
bool LoadRichTextFile(QTextDocument& document, const std::string& fileName) {
  bool failed = false;
  const std::string bytes = TryLoadTextFile(fileName, failed);
  const auto rich = failed ? std::nullopt : ReadRtf(bytes);
  FillTextDocument(document, rich.value_or(RtfDocument{}));
  return rich.has_value();
}

void SaveRichTextFile(const QTextDocument& document, const std::string& fileName) {
  WriteFileAtomic(fileName, WriteRtf(RichTextOf(document)));
}

}  // namespace vlm
