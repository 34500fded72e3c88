// The body of one document: paragraphs, headings, text runs with their
// classes, links, bookmarks, nested lists and the items that write
// themselves (pictures, bullets, rules, tabs, tables and containers).
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "content/core/export/page_export.h"
#include "document/core/document.h"

namespace vlm {

class ExportContext;

class BodyWriter {
 public:
  BodyWriter(const richdoc::Document& document, ExportContext& context, const HtmlExportRequest& request,
             std::string& out);
  void Write();

 private:
  // Paragraphs (body_writer.cpp).
  void WriteItem(int index);
  void StartParagraph(int index);
  void CloseOpenParagraph(const richdoc::Item& next);
  void OpenPlainParagraph(const richdoc::Item& item);
  void FinishBody();
  std::string ParagraphTag(int paraStyle) const;
  std::string ParagraphAttributes(const richdoc::Item& item) const;
  void WriteCheckpoint(const std::string& name);
  void WriteNonTextItem(const richdoc::Item& item);

  // Lists (body_lists.cpp).
  const richdoc::ListLevel* LevelOf(const richdoc::Item& marker) const;
  void OpenListItem(const richdoc::Item& marker);
  void CloseAllLists();
  void CloseLevels(int listNo, int fromLevel, int downToLevel);
  int NextCounter(const richdoc::Item& marker, const richdoc::ListLevel& level);

  // Text runs (body_text.cpp).
  void WriteTextItem(int index);
  int TextStyleOf(const richdoc::Item& item) const;
  bool IsLinkRun(const richdoc::Item& item) const;
  void WriteLinkRun(const richdoc::Item& item);
  void OpenPlainRun(const richdoc::Item& item);
  void ClosePlainRunIfEnding(int index);
  void CloseRun();  // whatever run is still open
  void WriteRunText(const richdoc::Item& item, int index);
  bool RunEndsAt(int index) const;

  bool Html5() const;
  bool Xhtml() const { return request_.options.Has(HtmlSaveOptions::Xhtml); }

  const richdoc::Document& document_;
  const richdoc::StyleSheet& styles_;
  ExportContext& context_;
  const HtmlExportRequest& request_;
  std::string& out_;
  richdoc::Colour documentColour_;

  // The paragraph written last, while its closing tag is due.
  std::optional<int> openPara_;
  bool divWrapper_ = false;
  bool paraTagSuppressed_ = false;
  bool paraInListItem_ = false;

  // The list item open at the moment: its marker's list and level.
  bool listOpen_ = false;
  bool listItemOpen_ = false;  // its "<li>" is not closed yet
  int openListNo_ = 0;
  int openLevel_ = 0;
  std::map<std::pair<int, int>, int> counters_;  // (list, level) -> the last number given

  // The run style whose span is open, what it opened, and the macro flag.
  std::optional<int> currentStyle_;
  bool spanOpen_ = false;
  std::string inlineCloseTags_;
  bool macroRun_ = false;
  bool headingSpanOpen_ = false;

  int checkpointCounter_ = 0;
};

}  // namespace vlm
