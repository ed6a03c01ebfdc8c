// Linked into every program of a sanitizer build, to keep other people's memory out of the leak report.

// The graphics driver keeps tables in its globals, which look like leaks once it has been unloaded; so
// nothing is.
extern "C" int dlclose(void*) { return 0; }

// SDL leaves the desktop bus's library running when it quits.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
