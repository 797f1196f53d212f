// For test programs that load a graphics driver or a Java machine, neither of which frees its memory at the end.
// The address sanitizer's other checks stay on.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
