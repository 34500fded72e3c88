// Makes the open project's sp2.ini the page settings store of the program and
// puts the special pages' script generators behind the ports that page
// generation and the site model call.
#pragma once

namespace vlm {

void InstallSpecialPageGenerators();

}  // namespace vlm
