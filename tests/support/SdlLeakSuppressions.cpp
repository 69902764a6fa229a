// LeakSanitizer's built-in suppressions for the executables that start SDL's video: SDL 2.26 opens a
// D-Bus connection (screensaver, input methods) and never shuts libdbus down, which keeps one buffer
// to the end of the process. Nothing of ours is suppressed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
