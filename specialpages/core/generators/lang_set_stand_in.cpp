/*
 * Holds one function that ignores its arguments and does nothing.
 */
#include "specialpages/core/generators/lang_set_stand_in.h"

namespace vlm {

void InstallPageLangSet(const TWebIni&, int) {}

}  // namespace vlm
