#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

// What news posts and private notices have in common.
namespace meridian {

class HBWebViewObject;

/// Shows the site's page `folder`/index.html with `body` in it. Its actions run for `caller`.
void OpenArticle(Ref<HBWebViewObject> view, std::string_view folder, std::string body,
                 Ref<Component> caller);

std::string FormatPublishDate(std::int64_t unixTime);

}  // namespace meridian
