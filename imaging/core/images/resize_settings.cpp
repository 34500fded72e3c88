/*
 * Turns a TResizeSettings into a list of values separated by bars between "<rs>" markers, and
 * back. The list carries no names, so ResizeSettingsToText and ParseResizeSettings must agree on
 * the order of the twelve fields. Add a new field at the end of both; anywhere else it would shift
 * the values in texts already stored.
 */
#include "imaging/core/images/resize_settings.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"

namespace vlm {

std::string ResizeSettingsToText(const TResizeSettings& rs) {
  std::string text = "<rs>";
  const auto addInt = [&text](int v) { text += std::to_string(v) + "|"; };
  const auto addBool = [&text](bool v) { text += BoolToText(v, true) + "|"; };
  addInt(rs.Mode);
  addBool(rs.ListOnly);
  addBool(rs.EditExisting);
  addInt(rs.ThumbMaxHeight);
  addInt(rs.ThumbMaxWidth);
  addInt(rs.PopupMaxHeight);
  addInt(rs.PopupMaxWidth);
  addBool(rs.UseOriginalMain);
  addBool(rs.UseOriginalPopup);
  addBool(rs.UseCaptions);
  addInt(rs.PresetIndex);
  addInt(rs.ScaleMode);
  return text + "</rs>";
}

void ParseResizeSettings(std::string_view text, TResizeSettings& rs) {
  const std::string part = ExtractBetween(text, "<rs>", "</rs>");
  if (part.empty()) return;
  // Fields count from 1: a list starting "3|1|" gives Mode 3 and ListOnly true. Text that is not a
  // number gives 0.
  const auto intField = [&part](int n) { return ParseInt(GetFieldBy(part, n, '|'), 0); };
  const auto boolField = [&part](int n) { return ParseBoolExpr(GetFieldBy(part, n, '|')); };
  rs.Mode = intField(1);
  rs.ListOnly = boolField(2);
  rs.EditExisting = boolField(3);
  rs.ThumbMaxHeight = intField(4);
  rs.ThumbMaxWidth = intField(5);
  rs.PopupMaxHeight = intField(6);
  rs.PopupMaxWidth = intField(7);
  rs.UseOriginalMain = boolField(8);
  rs.UseOriginalPopup = boolField(9);
  rs.UseCaptions = boolField(10);
  rs.PresetIndex = intField(11);
  rs.ScaleMode = intField(12);
}

}  // namespace vlm
