// Entry for fuzzing the conversion of an exported template's style sheet,
// and for the replay of saved inputs in the default run: any bytes as the
// export's "style.css", beside a page and a header picture, converted as an
// import does.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Copies PageFolder's "index.html" and "script.js" into `scratchFolder` +
// "export/", draws its header and menu pictures there, writes the bytes as
// its "style.css" and converts it into `scratchFolder` + "work/" with the
// shared files of SharedFolder. A refused picture (PictureError) is an
// answer; a header padding or a sidebar area wider than any length a sheet
// may give, or any other failure, is a fault. "" when every check held,
// else what failed first.
std::string ExerciseExportedStyleSheet(std::string_view bytes, const std::string& scratchFolder,
                                       const std::string& pageFolder, const std::string& sharedFolder);

}  // namespace vlm
