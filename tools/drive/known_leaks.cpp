// Mesa's software rasteriser loses a compiled variant of the stage's effect shader, and what that
// refers to, even though every object has been deleted. This cannot hide an object of ours: the
// context keeps those reachable, so gl_objects_test.cpp counts them instead.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
