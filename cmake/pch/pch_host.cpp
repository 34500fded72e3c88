// Compiles nothing of its own: the target exists to build the precompiled
// header the other targets of its kind reuse.
