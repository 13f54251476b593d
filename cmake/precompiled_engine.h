// What the release build precompiles: also those of our own headers that most files include, which
// are a third of the time that a file takes. The dev build leaves them out, so that it finds a
// missing #include and an edit rebuilds only what it touches.
#include <future>
#include <mutex>

#include "cmake/precompiled.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "platform/text/text.h"
