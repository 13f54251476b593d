#pragma once

#include <string>

#include "net/client_conf.h"
#include "net/request_data.h"

namespace meridian {

/// `Service<WWWClientHttpBodyHeader>()`: the "header" of every request body.
class WWWClientHttpBodyHeader {
 public:
  /// The last header is used again as long as its "uuid" is the device id.
  JsonObject MakeBodyHeader(const WWWClientConf& conf);

 private:
  JsonObject _memo;
};

/// The JSON text of a request for these actions, under a new batch id.
std::string MakeRequestBody(const WWWClientConf& conf, const RequestParams& actions);

}  // namespace meridian
