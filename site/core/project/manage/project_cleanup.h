// The parts of a Full Build that reset generated state before the template is
// applied again, and the re-measuring of the template's title pictures after.
#pragma once

namespace vlm {

class TWebIni;

// Copies the shared jQuery files into web/ once (JQUERY_CHECK).
void CopySharedJQueryOnce(TWebIni& settings);
// Deletes optimization.txt and the sitemap lists, empties tempdoc/, prunes the
// newsletter macros and empties the request, editable-area and login lists;
// once (V4CLEANUP) removes the files of the older program generation.
void ResetGeneratedState(TWebIni& settings);
// When the template draws the site name as a picture: the sizes of the title
// sections follow the picture's actual size (written to template_user/user.ini).
void RemeasureTitleImages(const TWebIni& settings);

}  // namespace vlm
