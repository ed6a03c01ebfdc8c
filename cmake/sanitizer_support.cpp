// Linked into every program of a sanitizer build: leaks are looked for at every exit, and other people's
// memory is kept out of the report.

// The graphics driver keeps tables in its globals, which look like leaks once it has been unloaded; so
// nothing is.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// SDL leaves the desktop bus's library running when it quits.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
