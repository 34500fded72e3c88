// The first step of a page's pipeline: the record's stored document exported
// to HTML with the page's values. It reads the record, the table through a
// look-up cursor and the project's files, and changes nothing another page
// reads, so a build can export pages on several threads.
#pragma once
#include <exception>
#include <string>
#include <vector>

namespace vlm {

class Dataset;
class TWebIni;
struct PageFacts;

struct ExportedContent {
  bool ok = false;
  std::string html;
  int backgroundStyle = 0;
  std::vector<std::string> pageRules;
  std::string message;       // why the export failed, when it tells
  std::exception_ptr error;  // what an export made ahead threw
};

// The export of the record Pages is on; Lookup finds the pages it links to.
// FirstRules start the page's CSS rules (a footer's shared button styles).
ExportedContent ExportContentOf(const TWebIni& settings, Dataset& pages, Dataset& lookup, const PageFacts& page,
                                const std::vector<std::string>& firstRules = {});

}  // namespace vlm
