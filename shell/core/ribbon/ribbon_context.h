// The open project as the ribbon's commands reach it: whether one is bound
// with a usable page table, its page table and its operations module.
#pragma once

namespace vlm {

class Dataset;
class TWeb_Module;

// A project is bound, its settings are loaded and its page table has records.
bool RibbonProjectBound();
Dataset& CurrentPageTable();
// The page table put into edit state unless it is edited or inserted already;
// nullptr while no project is bound.
Dataset* EditableCurrentPage();
// nullptr while no project is open.
TWeb_Module* CurrentWebModule();

}  // namespace vlm
