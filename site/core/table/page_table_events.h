// The page table's dataset events: they keep the rest of the program in step
// with the current record. Each handler does its own work (ids, dates, flags,
// marking, lists) and leaves every window step to the main window port.
#pragma once

namespace vlm {

class Dataset;
class Tdm;

// Wires the handlers onto the module's primary cursor and clears BatchInsert
// (the module's creation); Unwire takes them off again.
void WirePageTableEvents(Tdm& module);
void UnwirePageTableEvents(Tdm& module);

// Mirrors the record's hidden-in-menu, template-hidden and archived states in
// the main window, then updates the tree actions.
void ShowPageFlags(Dataset& page);

// The handlers, for the module's wiring.
void tabWebNewRecord(Dataset& pages);
void tabWebBeforeEdit(Dataset& pages);
void tabWebBeforePost(Dataset& pages);
void tabWebAfterPost(Dataset& pages);
void tabWebBeforeDelete(Dataset& pages);
void tabWebBeforeClose(Dataset& pages);
void tabWebAfterOpen(Dataset& pages);
void tabWebBeforeScroll(Dataset& pages);
void tabWebAfterScroll(Dataset& pages);
void dsWebDataChange(Dataset& pages);

// Shows the current page's background (the template's where the page has
// none) behind the page editor; a scroll does it, and so does binding a
// project, whose first page scrolled in before the editor was bound.
void ShowCurrentPageBackground(Dataset& pages);

}  // namespace vlm
