// The page-table work at the start of a build: one-time marking of the
// special pages, the language repair of the intro and footer records, the
// protection of the companions of protected pages, and the pages other parts
// of the program listed in "changedsubs.txt".
#pragma once
#include <string>

namespace vlm {

class Tdm;
class TWebIni;

// The page types a project saved before the full-build flag existed
// regenerates once.
bool IsFullBuildSpecialType(int pageType);

// Without CORE10_FULL_BUILD: marks every page of those types changed and sets
// the flag. Leaves the table's busy mark set (the repair below clears it).
void MarkSpecialPagesOnce(Tdm& data, TWebIni& settings);
// Opens the table when needed; the first intro (110) and the first footer
// (111) record whose language is "English" in any case lose their language.
// Clears the busy mark at the end.
void RepairIntroAndFooterLanguage(Tdm& data);
// Every page that belongs to a protected page (its companions, a blog's
// entries) takes its page's protection and login page, whatever an older
// project stored: the build decides by each record of its own. One that
// changed loses its public file and is built again, and so is its page,
// whose script names their files. The build only tightens: it never
// unprotects a page.
void ProtectBelongingPagesOfProtectedPages(Tdm& data);
// Marks the pages listed in projectFolder + "changedsubs.txt" (one id a line;
// other lines match nothing) changed with an immediate post, then deletes the file.
void MarkListedChangedPages(Tdm& data, const std::string& projectFolder);

}  // namespace vlm
