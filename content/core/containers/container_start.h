// What the table writer's common start hands to the writer of a layout
// container (scroller, tabs, vertical tabs, block, box list, accordion), and
// the small pieces of markup those writers share.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "document/core/document.h"

namespace vlm {

class ExportContext;

struct ContainerStart {
  std::string params;           // the table's parameter text
  std::string keyPart;          // params before its first "<c_" section
  std::string extraAttributes;  // rollover handlers, tag-given attributes; a leading blank
  std::string style;            // the table's style declarations (border, background …)
  // Writes a cell's document, body only, with the export's context.
  std::function<void(const richdoc::Cell& cell, std::string& out)> writeCell;
  // The cell's style declarations without its sizes (vertical tab contents).
  std::function<std::string(const richdoc::Table& table, const richdoc::Cell& cell)> cellStyle;
};

// Text + CR LF.
void WriteLine(std::string& out, std::string_view text);

bool IsHtml5Output(const ExportContext& context);
// ` align="left"` outside HTML5 output.
std::string AlignLeftAttribute(const ExportContext& context);

// The value of Key (found in any case) up to the next "&"; Default when
// missing or empty.
std::string KeyValue(std::string_view params, std::string_view key, std::string_view defaultValue = {});
// The same read as a number; a text that is no number gives Default.
int KeyNumber(std::string_view params, std::string_view key, int defaultValue);

// The decoded CSS of the "<c_Name>" … "<end>" section; "url(ext" points one
// folder up when FromPageFolder is set (pictures of the site's extimages).
std::string SectionCss(std::string_view params, std::string_view name, bool fromPageFolder = false);

// The cell at (row, col); null outside the table or inside another cell's span.
const richdoc::Cell* ExistingCell(const richdoc::Table& table, int row, int col);
bool IsEmptyCell(const richdoc::Cell& cell);
// The cell's contents; a missing or empty cell writes EmptyText.
void WriteContainerCell(const ContainerStart& start, const richdoc::Cell* cell, std::string_view emptyText,
                        std::string& out);
// "<br" + TagEnd, what an empty slide, tab or column shows.
std::string EmptyCellText(const ExportContext& context);

// The declarations inside a ` style="…"` attribute (the text itself when it
// holds no style attribute), trimmed.
std::string StyleDeclarations(std::string_view styleAttribute);
// Splits declarations ("a:1;b:2;") into those whose name part starts one of
// Prefixes ("padding" takes "padding:" and "padding-left:") and the rest;
// each keeps its ";" (one is added where the last lacked it).
struct SplitCss {
  std::string kept;
  std::string taken;
};
SplitCss TakeDeclarations(std::string_view css, std::initializer_list<std::string_view> prefixes);

// ` style="Css"` with the CSS made safe for the attribute; "" for no CSS.
std::string StyleAttribute(std::string_view css);

// The table's extra attributes after one blank; "" when there are none.
std::string ExtraAttributesText(std::string_view extra);

// ` id="Id"`, escaped for the attribute.
std::string IdAttribute(std::string_view id);

}  // namespace vlm
