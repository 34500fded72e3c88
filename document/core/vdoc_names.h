// Element names of the page document form, shared by its writer and reader.
#pragma once

namespace vlm::richdoc::vdoc {

inline constexpr const char* kRoot = "vdoc";
inline constexpr const char* kVersion = "1";
inline constexpr const char* kStyles = "styles";
inline constexpr const char* kTextStyle = "textstyle";
inline constexpr const char* kParaStyle = "parastyle";
inline constexpr const char* kListStyle = "liststyle";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kTrailing = "trailing";
inline constexpr const char* kRow = "row";
inline constexpr const char* kCell = "cell";
inline constexpr const char* kCovered = "covered";
inline constexpr const char* kData = "data";

// Item element names, indexed by ItemKind.
inline constexpr const char* kItemNames[] = {"text", "label", "picture", "bullet", "break", "tab", "marker", "table"};

// Nesting and size limits a stored document must keep.
inline constexpr int kMaxTableDepth = 64;
inline constexpr long kMaxCells = 100000;

}  // namespace vlm::richdoc::vdoc
