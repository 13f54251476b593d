/*
 * Builds the JSON body of an API request: a header that describes the device, and a list of
 * actions with their data. MakeRequestBody takes the header from a shared service and adds what
 * belongs to one batch.
 */
#include "net/transport/envelope.h"

#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "platform/scene/engine.h"

namespace meridian {

JsonObject WWWClientHttpBodyHeader::MakeBodyHeader(const WWWClientConf& conf) {
  using EncryptType = WWWClientConf::EncryptType;
  // Matches a header that holds the uuid in the clear. Under EncryptType::UUID the stored value is
  // ciphertext, so the header is built anew.
  if (_memo.Get("uuid") == Json(conf.uuid)) return _memo;

  JsonObject header;
  if (conf.encryptType == EncryptType::None) header.Set("uuid", conf.uuid);
  if (conf.encryptType == EncryptType::UUID) {
    header.Set("uuid", Crypt::EncryptUTF8Base64(conf.uuid, conf.secret, conf.iv));
  }
  header.Set("request_encrypt_type", static_cast<int>(conf.encryptType));
  header.Set("iv", Base64Encode(conf.iv));
  header.Set("dri", conf.dri);
  _memo = header;
  return header;
}

std::string MakeRequestBody(const WWWClientConf& conf, const RequestParams& actions) {
  JsonArray requests;
  for (const RequestParam& action : actions) {
    requests.push_back(JsonObject{{"action", action.ActionName}, {"data", action.ApiParameters}});
  }
  // This is a copy, so the batch id set below does not enter the memo.
  JsonObject header = Service<WWWClientHttpBodyHeader>().MakeBodyHeader(conf);
  // Every retry sends this very body, so the server knows a batch that it has already answered.
  header.Set("batch_id", MakeUuid());
  return JsonObject{{"header", header}, {"requests", std::move(requests)}}.Serialize();
}

}  // namespace meridian
