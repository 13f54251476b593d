/*
 * Runs the HTTP client against servers on the local machine and checks what reaches the caller,
 * the memory and the disk. The fixture has the test server offer one large file, and server
 * commands hold, drop or fail the reply to it. Requests go out either through Send, with an owner
 * and a callback while the test steps the engine itself, or through Fetch and Await, which give
 * the finished answer. Two tests start a server of their own, for redirects and for a certificate
 * that nobody vouches for.
 */
#include "platform/io/http.h"

#include <httplib.h>

#include "foundation/files.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

namespace fs = std::filesystem;

class HttpTest : public ServerTest {
 protected:
  // The members below are already initialized when this body runs, so `bytes` can be used here.
  HttpTest() { WriteContent("big.bin", bytes); }

  HttpRequest Download() const { return {.url = server->GetAddress() + "big.bin", .saveTo = file}; }
  // Looks at the folder instead of the file, so a partial download left under another name counts
  // too. The folder must exist, or is_empty throws.
  bool IsFolderEmpty() const { return fs::is_empty(file.parent_path()); }

  // 3 MiB and three bytes; the different ending shows that the tail arrived.
  const std::string bytes = std::string(3 << 20, 'x') + "end";
  const fs::path file = config.dataDir / "downloads/big.bin";
};

TEST_F(HttpTest, DownloadShowsProgressAndAppearsOnlyWhenWhole) {
  server->Control("server hold /big.bin");
  std::optional<HttpResponse> answer;
  const HttpTransfer transfer = Service<HttpClient>().Send(
      Download(), {Owner::App(), [&](const HttpResponse& done) { answer = done; }});
  Step();
  EXPECT_TRUE(Service<HttpClient>().IsBusy());
  // A loop that slept now would hear of the answer only at the next input.
  EXPECT_FALSE(engine->IsAtRest());
  // The held reply has already told its length and delivered part of its body, which lets the test
  // look at a transfer in the middle.
  EXPECT_EQ(transfer.GetTotalBytes(), std::ssize(bytes));
  EXPECT_GT(transfer.GetReceivedBytes(), 0);
  EXPECT_LT(transfer.GetReceivedBytes(), std::ssize(bytes));
  EXPECT_FALSE(fs::exists(file));

  server->Control("server release");
  Step();
  ASSERT_TRUE(answer && answer->IsOk());
  EXPECT_EQ(answer->body, "");
  EXPECT_TRUE(ReadFile(file).GetOrElse("") == bytes);
}

TEST_F(HttpTest, FailedDownloadLeavesNoFile) {
  for (const char* fault : {"server drop /big.bin", "server fail /big.bin 503"}) {
    server->Control(fault);
    EXPECT_FALSE(Await(Fetch(Download())).IsOk()) << fault;
    EXPECT_TRUE(IsFolderEmpty()) << fault;
  }
  HttpRequest unwritable = Download();
  // The parent of this path is a regular file, so the target cannot be created. That is reported
  // like a network error, although the server is fine.
  unwritable.saveTo = config.dataDir / "test-content/big.bin/below-a-file";
  EXPECT_TRUE(Await(Fetch(unwritable)).IsNetworkError());
}

TEST_F(HttpTest, AnAbsurdlyLargeAnswerIsNotTakenIntoMemory) {
  // Grows the served file to 200 MiB on disk. The request below names no file to save to, so the
  // body would have to be held in memory.
  fs::resize_file(config.dataDir / "test-content/big.bin", 200 << 20);
  const HttpResponse answer = Await(Fetch({Download().url}));
  EXPECT_EQ(answer.error, "The answer is too large");
  EXPECT_TRUE(answer.body.empty());
}

TEST_F(HttpTest, TransferEndsWithItsOwnerAndMakesWayForAnother) {
  server->Control("server hold /big.bin");
  Lifetime owner;
  // The owner ends before the answer, so this callback must not run, not even to report a failure.
  Service<HttpClient>().Send(Download(), {owner, [](const HttpResponse&) { ADD_FAILURE(); }});
  Step();
  owner.Reset();
  // The server counts a reply as held until it notices that the client has left.
  Step();
  while (server->GetHeldCount() > 0) std::this_thread::yield();
  EXPECT_FALSE(Service<HttpClient>().IsBusy());

  // The same address and target again: leftovers of the abandoned transfer would show in the
  // result.
  EXPECT_TRUE(Await(Fetch(Download())).IsOk());
  EXPECT_TRUE(ReadFile(file).GetOrElse("") == bytes);
}

TEST_F(HttpTest, OnlyHttpIsFetchedEvenAfterARedirect) {
  const std::string secret = "file://" + (config.dataDir / "test-content/big.bin").string();
  httplib::Server redirector;
  redirector.set_keep_alive_max_count(1);
  redirector.Get("/", [](const httplib::Request& request, httplib::Response& response) {
    response.set_redirect(request.get_param_value("to"));
  });
  const int port = redirector.bind_to_any_port("127.0.0.1");
  // The thread joins when it is destroyed, which happens before its server goes. The server must
  // therefore be stopped before the end of the test, or the join would wait forever; the checks in
  // between are EXPECT, so that none returns early.
  const std::jthread thread([&] { redirector.listen_after_bind(); });
  const std::string redirect = fmt::format("http://127.0.0.1:{}/?to=", port);

  // The protocol is checked on the first address and again on the target of a redirect.
  for (const std::string& url : {secret, redirect + secret, redirect + "ftp://127.0.0.1:1/"}) {
    EXPECT_EQ(Await(Fetch({url})).error, "Unsupported protocol") << url;
  }
  const HttpResponse followed = Await(Fetch({redirect + server->GetServerListUrl()}));
  // The address and the headers are those of the last answer, so the Location of the redirect is
  // gone.
  EXPECT_EQ(followed.url, server->GetServerListUrl());
  EXPECT_EQ(followed.headers.Find("content-type"), "application/json");
  EXPECT_FALSE(followed.headers.Find("Location"));
  redirector.stop();
}

TEST_F(HttpTest, UntrustedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  // Valid from a minute ago until an hour from now, so the dates are no ground for refusal. The
  // certificate is signed with its own key, and no known authority stands behind it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  const int port = impostor.bind_to_any_port("127.0.0.1");
  const std::jthread thread([&] { impostor.listen_after_bind(); });

  const HttpResponse answer = Await(Fetch({fmt::format("https://127.0.0.1:{}/", port)}));
  EXPECT_NE(answer.error.find("certificate"), std::string::npos) << answer.Describe();
  impostor.stop();
}

}  // namespace
}  // namespace meridian
