// Mesa's software rasteriser leaves some of its own allocations behind once the story's stage has
// been drawn. Only what that library allocates is excused.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
