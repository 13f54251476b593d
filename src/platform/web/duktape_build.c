/* Debian's Duktape library is built without the hooks that can stop a script, so its packaged
   source is compiled here with them. The first runs between instructions; the second at every call
   and inside pattern matching, where one instruction can take for ever. */
#define DUK_COMPILING_DUKTAPE
#include <duk_config.h>

int MeridianScriptIsOverdue(void);

#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(heap) MeridianScriptIsOverdue()
#define DUK_USE_NATIVE_STACK_CHECK() MeridianScriptIsOverdue()

#include <duktape.c>
