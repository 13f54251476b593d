/*
 * Tests how the client gets its server list and how the resulting configuration shapes the body of
 * a request. Requests made before the list has arrived wait for it, and a list that cannot be used
 * leads to a retry notice. The body tests fill in a configuration by hand and need no server
 * answer.
 */
#include "net/client_conf.h"

#include <gmock/gmock.h>

#include "foundation/crypto.h"
#include "net/request_www.h"
#include "net/transport/envelope.h"
#include "platform/scene/preferences.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

class ClientConf : public ServerTest {
 protected:
  void RequestStatus() {
    // The answer's content is ignored; the tests need only the number of requests that got
    // through.
    const auto count = [this](const Response&) { ++answerCount; };
    RequestWWW(RequestData::User({"user/status"}), {.mOnFinishedJson = {Owner::App(), count}})
        .Request();
  }

  int answerCount = 0;
};

TEST_F(ClientConf, RequestsWaitForTheOneFetchOfTheServerList) {
  // The hold has to be in place before Initialize starts the fetch, or the list could arrive
  // before the two requests are made.
  server->Control("server hold /site/");
  WWWClientConf::Initialize();
  RequestStatus();
  RequestStatus();
  Advance(5);
  // The one request is the fetch itself: neither status request has been sent yet.
  EXPECT_EQ(server->GetRequests().size(), 1);

  server->Control("server release");
  Step(2);
  EXPECT_EQ(answerCount, 2);
  EXPECT_EQ(WWWClientConf::Instance()->webviewSiteUrl, server->GetAddress() + "site/");
  EXPECT_EQ(WWWClientConf::Instance()->userdataSiteUrl, server->GetAddress());
}

TEST_F(ClientConf, UnusableServerListGetsTheRetryNotice) {
  ExpectError("showNetworkRetryNotice");
  // The last reply is well-formed JSON, but its only entry has no version, so it is treated like a
  // failed download.
  for (const char* control : {"drop /site/", "fail /site/ 404", "garble /site/",
                              R"(reply /site/ {"google": [{"apiUrl": "x"}]})"}) {
    Restart();
    server->Control(control);
    RequestStatus();
    Step(3);
    // Taking the notices out empties the list, so each case is judged by its own notice. The
    // answer count below is reset the same way.
    EXPECT_THAT(std::exchange(host->notices, {}), testing::ElementsAre("retry")) << control;
    host->PressRetry();
    Step(3);
    EXPECT_EQ(std::exchange(answerCount, 0), 1) << control;
  }
}

TEST_F(ClientConf, QaSwitchPicksTheQaEntry) {
  for (const int qa : {0, 1}) {
    server->Control(R"(reply /site/ {"google": [{"version": "1.0.0_qa", "apiUrl": "qa/"},
                                                {"version": "1.0.3", "apiUrl": "live/"}]})");
    // The preference is set before Initialize, and both entries are offered on both rounds, so the
    // preference alone decides which address is used.
    Service<Preferences>().SetInt(Repository::kQaPreference, qa);
    WWWClientConf::Initialize();
    Step();
    EXPECT_EQ(WWWClientConf::Instance()->masterApiUrl, qa ? "qa/master/api/" : "live/master/api/");
  }
}

TEST_F(ClientConf, BodyFollowsTheDeviceIdAndTheEncryptionType) {
  WWWClientConf conf;
  conf.iv = "0123456789abcdef";
  conf.dri = 1;
  conf.uuid = "A";
  const std::string body =
      MakeRequestBody(conf, {{"a", {{"name", "鐘"}}}, RequestParam::WithNullData("b")});
  // The batch id differs from body to body, so it is read back and spliced into the expected text.
  // All the rest is compared exactly, including the member order, the Base64 form of the iv and
  // the null for an action without data.
  const std::string batchId = *Json::Parse(body)["header"]["batch_id"].AsString();
  EXPECT_EQ(body,
            R"({"header":{"uuid":"A","request_encrypt_type":0,"iv":"MDEyMzQ1Njc4OWFiY2RlZg==",)"
            R"("dri":1,"batch_id":")" +
                batchId +
                R"("},"requests":[{"action":"a","data":{"name":"\u9418"}},)"
                R"({"action":"b","data":null}]})");
  // Each body is a batch of its own.
  EXPECT_EQ(batchId.size(), 36);
  EXPECT_NE(Json::Parse(MakeRequestBody(conf, {}))["header"]["batch_id"], batchId);

  const auto sentId = [&] { return Json::Parse(MakeRequestBody(conf, {}))["header"]["uuid"]; };
  conf.SetUuid("B");
  EXPECT_EQ(sentId(), "B");
  conf.SetUuid("C");
  // With All the header gives no uuid. With UUID it carries an encrypted one, which the same
  // secret and iv turn back into C.
  conf.encryptType = WWWClientConf::EncryptType::All;
  EXPECT_TRUE(sentId().IsNull());
  conf.encryptType = WWWClientConf::EncryptType::UUID;
  conf.secret = "fedcba9876543210";
  EXPECT_EQ(Crypt::DecryptUTF8Base64(*sentId().AsString(), conf.secret, conf.iv), "C");
}

}  // namespace
}  // namespace meridian
