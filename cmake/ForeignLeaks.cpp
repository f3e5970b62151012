// Linked into every sanitized program. These libraries keep their settings for the life of the process, by
// links that LeakSanitizer cannot follow.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
