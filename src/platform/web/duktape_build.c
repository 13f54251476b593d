/* Debian's Duktape library is built without the hooks that can stop a script, so its packaged
   source is compiled here with them. The first runs between instructions; the second at every call,
   inside pattern matching and for each missing index of an array, where one instruction can take
   for ever. */
#define DUK_COMPILING_DUKTAPE
#include <duk_config.h>

int MeridianScriptIsOverdue(void);

#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(heap) MeridianScriptIsOverdue()
#define DUK_USE_NATIVE_STACK_CHECK() MeridianScriptIsOverdue()

/* A search in a long string meets neither hook, only comparisons. Those of an overdue script fail
   at once. Short ones, as of names, are left alone. */
static int CompareBytes(const void* a, const void* b, size_t size) {
  enum { kLongComparison = 4096 };
  if (size >= kLongComparison && MeridianScriptIsOverdue()) return 1;
  return memcmp(a, b, size);
}
#undef DUK_MEMCMP
#define DUK_MEMCMP CompareBytes

#include <duktape.c>
