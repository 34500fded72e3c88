// The style ini form (described in style-ini.md): a style sheet, or single
// text styles, as "key=value" lines of one profile section. It serves
// "textstyles.ini", "styles.ini", "headstyles.ini", "customstyles.ini",
// "lists.ini" and the page-own styles of "cfonts.ini".
#pragma once
#include <string>
#include <vector>

#include "document/core/profile_text.h"
#include "document/core/style_sheet.h"

namespace vlm::richdoc {

// Missing or garbled keys read as the property's default.
StyleSheet ReadStyleSection(const ProfileText& profile, const std::string& section);
// Replaces the section (or adds it): "ParasCount=", paragraph keys,
// "FontsCount=", text-style keys, "ListsCount=", list and level keys.
void WriteStyleSection(ProfileText& profile, const std::string& section, const StyleSheet& sheet);

// Text styles kept under their own numbers ("FontStyleName52" ...): the
// numbers a section holds, in the order their "FontStyleName" keys appear.
std::vector<int> StoredTextStyleNumbers(const ProfileText& profile, const std::string& section);
TextStyle ReadTextStyleAt(const ProfileText& profile, const std::string& section, int number);
// Replaces the section with the sheet's text styles of the given numbers.
void WriteTextStylesAt(ProfileText& profile, const std::string& section, const StyleSheet& sheet,
                       const std::vector<int>& numbers);

// "%" and control characters as "%XX", so a value stays on its line.
std::string EscapeIniValue(const std::string& text);
std::string UnescapeIniValue(const std::string& text);

}  // namespace vlm::richdoc
