// Switching a project from 8-bit character sets to UTF-8: every page's stored
// document and texts are decoded from that page's own charset, the language
// names and site names of the settings with them. All or nothing: when one
// page holds text its charset cannot decode, nothing changes and the pages
// are named.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class Dataset;
class TWebIni;

struct EncodingConversionResult {
  bool converted = false;
  std::vector<std::string> failedPages;  // "W_ID name" of each page that cannot be decoded
  std::string failedSettings;            // the settings key that cannot be decoded
};

// Converts the page table (each record marked changed) and the language
// lists of the settings; the settings' UNICODE2 is left to the caller.
EncodingConversionResult ConvertProjectToUnicode(Dataset& pages, TWebIni& settings);

// The Encoding Apply button: a switch to UNICODE converts the project first
// (and asks for a restart); then the shown language (field number, below 1:
// none) takes the charset of the chosen entry and UNICODE2 the button's
// state. A failed conversion is reported and changes nothing; a UTF-8
// project does not go back to character sets. True when applied.
bool ApplyEncoding(TWebIni& settings, Dataset& pages, int languageIndex, int charsetIndex, bool unicodeDown);

}  // namespace vlm
