// Replacing parts of texts. Case-insensitive matching folds only A-Z.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Every / the first occurrence of Old (exact or ignoring case) becomes New.
// An empty Old changes nothing.
std::string ReplaceAll(std::string_view s, std::string_view oldText, std::string_view newText);
std::string ReplaceAllNoCase(std::string_view s, std::string_view oldText, std::string_view newText);
std::string ReplaceFirst(std::string_view s, std::string_view oldText, std::string_view newText);
std::string ReplaceFirstNoCase(std::string_view s, std::string_view oldText, std::string_view newText);

// The same on S itself: a page pass asks for dozens of markers a page mostly
// lacks, and S is left as it is, not copied, when Old is not there. True
// when S changed. Old and New may be parts of S.
bool ReplaceAllIn(std::string& s, std::string_view oldText, std::string_view newText);
bool ReplaceAllNoCaseIn(std::string& s, std::string_view oldText, std::string_view newText);
bool ReplaceFirstIn(std::string& s, std::string_view oldText, std::string_view newText);
bool ReplaceFirstNoCaseIn(std::string& s, std::string_view oldText, std::string_view newText);

// Removes the first occurrence of Part (letters compared without case) from
// S in place; false, with S unchanged, when there is none or Part is empty.
bool TakeOutFirstNoCase(std::string& s, std::string_view part);
// The text between StartMark and EndMark (as ExtractBetween finds it) becomes
// NewContent; S is returned unchanged when the pair does not occur.
std::string ReplaceBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                           std::string_view newContent);
// As ReplaceBetween; when the pair is missing (no content and no empty pair
// in S), StartMark + NewContent + EndMark is put in front of the first Anchor.
std::string SetBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                       std::string_view newContent, std::string_view anchor);

// Every block from StartMark to the next EndMark (markers included, found
// without regard to case) becomes Replacement; with firstOnly only the first.
// A StartMark without its EndMark is left alone, as is the rest after it.
std::string ReplaceMarkedBlocks(std::string_view s, std::string_view startMark, std::string_view endMark,
                                std::string_view replacement, bool firstOnly = false);

// Every occurrence of Old, then of its lower-case form, then of its
// upper-case form, becomes New (each pass exact, over the previous result).
std::string ReplaceAllCases(std::string_view s, std::string_view oldText, std::string_view newText);
// ReplaceAllCases on S itself, left uncopied when Old is there in no case.
void ReplaceAllCasesIn(std::string& s, std::string_view oldText, std::string_view newText);
// The first occurrence of Old; when that changed nothing, of its lower-case
// form; when still nothing, of its upper-case form.
std::string ReplaceFirstAnyCase(std::string_view s, std::string_view oldText, std::string_view newText);
// Replaces Old (ignoring case) until none is left, so that occurrences a
// replacement creates go too ("a  b" with "  " → " " ends as "a b"). Only a
// New shorter than Old can be repeated safely; any other New replaces each
// occurrence once, as ReplaceAllNoCase, so the routine always ends.
std::string ReplaceUntilGone(std::string_view s, std::string_view oldText, std::string_view newText);

}  // namespace vlm
