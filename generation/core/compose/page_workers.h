// Composing the records of one language pass on the build's threads
// (BuildThreadCount()). Each worker composes on an engine and cursors of its
// own over the engine's table; what a page leaves besides its file is kept
// per page and handed over in record order, so the files, messages and
// settings are those of the build that composes one page after the other.
#pragma once
#include <vector>

namespace vlm {

class Bookmark;
class TWebTemplate;

// ComposePage (with All) for each record, on the engine's current language
// and frame. A cancelled build takes no further record. An error a page
// throws is thrown here, after the pages before it were handed over.
void ComposeRecords(TWebTemplate& engine, const std::vector<Bookmark>& records);

}  // namespace vlm
