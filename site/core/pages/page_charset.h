// Character set, text direction and HTML language of a page record, and the
// conversion of page texts between UTF-8 and the page's 8-bit encoding.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class Dataset;

// The charset id of the page's texts: its own W_CHARSET when set (not null
// and not -1), else its language's (a footer's: its FOOTERS position's; no
// W_LANGUAGE column: the project's CHARSET). Inherited tells which it was.
// A project writing UTF-8 still reports the language's charset.
int GetPageCharset(Dataset& page, bool& inherited);
int GetPageCharset(Dataset& page);
// 1 right-to-left: W_BIDI when set (a Boolean column: 1 or 0), else the language's.
int GetPageBidiMode(Dataset& page);
// The HTML language code of the page's language ("en" by default).
std::string GetPageHtmlLanguage(Dataset& page);

// Page texts ("wide" texts are UTF-8 here) to and from their stored 8-bit
// form: UTF-8 when the project writes UTF-8, else the code page of Charset;
// -1 stands for the charset of the current record of the page table.
std::string EncodePageText(std::string_view text, int charset);
std::string DecodePageText(std::string_view stored, int charset);
// A text column of the page's record in UTF-8, decoded with the record's own
// charset ("" when the table lacks the column). Safe on a build's own cursor:
// it never falls back to the page table's current record.
std::string DecodedPageField(Dataset& page, std::string_view column);

// The key of the page's language in language lists: W_LANGUAGE, with
// "_footer" for a footer; "" for the intro page and without a record.
std::string GetPageLanguageKey(Dataset* page);
// The same with W_LANGUAGE decoded for the current page's charset.
std::string GetPageLanguageKeyW(Dataset* page);

// "HTML charset name" of a charset id: "UTF-8" when the project writes UTF-8
// or the id is -1.
std::string GetCharsetName(int charset);

}  // namespace vlm
