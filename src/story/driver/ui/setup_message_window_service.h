#pragma once

#include <string>
#include "foundation/option.h"
#include "story/driver/text/typematic.h"

namespace meridian::story {

class NovelContext;

namespace SetupMessageWindowService {

/// Readies the name plate and an empty message window for a page, and answers its typewriter.
Typematic Setup(NovelContext& context, const Option<std::string>& speaker,
                const std::string& message);

}  // namespace SetupMessageWindowService

}  // namespace meridian::story
