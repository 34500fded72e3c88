// Small routines the content writer and the page editor share: numbers and
// colours from text, bar-separated fields, file names, heading styles and
// the project's missing-picture list.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/colours/colours.h"

namespace vlm {

class ExportContext;

// Default for exactly "none", an empty or malformed text; else the trimmed
// text as a decimal integer (" 7 " → 7, "12px" → Default).
int StrToIntNone(std::string_view s, int defaultValue);
// The trimmed text as an integer when it starts with "-" or a digit, else Default.
int StrToIntTrim(std::string_view s, int defaultValue);

// "#rrggbb" (quotes and the first "#" ignored) as a colour value, blue in the
// high byte: "#ff0000" → 255.
TColor HexToColor(std::string_view s);

// Field N (from 1) of a text split at "|", whatever FieldSeparator() holds.
std::string GetBarField(std::string_view s, int n);
int CountBars(std::string_view s);

// 1-based start of the last Sub (any case) ending before position From
// (0: the text's length); -1 when none.
int PosTextBackward(std::string_view sub, std::string_view s, int from);

// Keeps blanks, "-", digits and ASCII letters; the rest becomes C, or goes
// when C is a blank.
std::string ReplaceNonNameChars(std::string_view s, char c);

// The name without its extension (from its last point on).
std::string FileNameWithoutExt(std::string_view fileName);

// Folder + FileName when no such file exists, else the first free
// Folder + base + Suffix + n + extension (n = 1, 2, …). Only the name part of
// FileName is used, so the result always lies in Folder.
std::string MakeUniqueFileName(const std::string& folder, std::string_view fileName, std::string_view suffix);

// Text styles 6 to 29 are four blocks of headings h1–h6.
int HeadingLevelOfStyle(int styleNo);
// The link style (40–45) of a heading style; 40 for any other style.
int HeadingLinkStyleNo(int styleNo);

// Whether a picture name stands for one of the program's object
// placeholders, which the editor inserts with their size locked.
bool IsProgramObjectImage(std::string_view name);

// The base pixel size of em text sizes for this build (the caller stores the
// project setting).
void SetTextSizeEmBase(ExportContext& context, int value);

// Adds a missing picture to the project's list once, its path relative to
// the web folder.
void RecordMissingFile(ExportContext& context, std::string_view fileName);

}  // namespace vlm
