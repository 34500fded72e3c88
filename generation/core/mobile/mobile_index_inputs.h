// What the mobile index was made from, saved beside it
// ("index_mobile.inputs"), so that a build which changed nothing the index
// reads keeps it instead of walking every record again: after an edit of one
// page's text the mobile index of a large site is the same. The table and
// its order count through the site index's digest when that is current for
// the very table walked; the settings, and the index's own blocks (template,
// colours, site names), by their text; the written file by its size and time.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// The inputs of an index made from Pages, Settings and the filled-in Blocks;
// "" when the site index's inputs are not known to be current, and the index
// must then be walked.
std::string MobileIndexInputs(const std::string& projectFolder, const Dataset& pages, const TWebIni& settings,
                              const std::string& blocks);
// Whether web/index_mobile.html was written from these inputs and is as it
// was written.
bool MobileIndexIsCurrent(const std::string& projectFolder, const std::string& inputs);
// Notes the inputs of the index just written; with "" the note is dropped.
void SaveMobileIndexInputs(const std::string& projectFolder, const std::string& inputs);

}  // namespace vlm
