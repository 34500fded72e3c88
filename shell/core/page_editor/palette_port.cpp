/*
 * Routes palette inserts through one replaceable port, whose default ignores the editor and page
 * type and only reports that the palette is unavailable.
 */
#include "shell/core/page_editor/palette_port.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {

void PalettePort::InsertSelected(editor::IEditor&, int) { SayNotInThisVersion("The Macros/Fields palette"); }

PalettePort& palettePort() { return SlotWithDefault<PalettePort>().get(); }
PalettePort* setPalettePort(PalettePort* port) { return SlotWithDefault<PalettePort>().set(port); }

}  // namespace vlm
