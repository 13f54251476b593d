#pragma once

// The options are passed through the table below, where the checking macros cannot stand.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/io/shared_libraries.h"

// clang-format off
#define MERIDIAN_CURL_FUNCTIONS(EACH) \
  EACH(curl_easy_cleanup) \
  EACH(curl_easy_getinfo) \
  EACH(curl_easy_init) \
  EACH(curl_easy_nextheader) \
  EACH(curl_easy_setopt) \
  EACH(curl_easy_strerror) \
  EACH(curl_free) \
  EACH(curl_global_init) \
  EACH(curl_multi_add_handle) \
  EACH(curl_multi_cleanup) \
  EACH(curl_multi_info_read) \
  EACH(curl_multi_init) \
  EACH(curl_multi_perform) \
  EACH(curl_multi_poll) \
  EACH(curl_multi_remove_handle) \
  EACH(curl_multi_setopt) \
  EACH(curl_multi_wakeup) \
  EACH(curl_slist_append) \
  EACH(curl_slist_free_all) \
  EACH(curl_url) \
  EACH(curl_url_cleanup) \
  EACH(curl_url_get) \
  EACH(curl_url_set)
// clang-format on

namespace meridian {

/// What the game calls of libcurl. It brings some thirty libraries with it, whose loading, linked,
/// would come before the first picture and slow the opening of the window.
struct CurlFunctions {
  MERIDIAN_FUNCTION_TABLE(MERIDIAN_CURL_FUNCTIONS)
};

/// Loads the library at the first call, and logs an error if it cannot. Safe on any thread.
const CurlFunctions& Curl();
/// Makes that first call on another thread, so that the first request need not wait.
void PreloadCurl();

}  // namespace meridian
