#include "sound/hard_coded_voices.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

class GreetingVoices : public HardCodedVoices {
  std::vector<VoiceInfo> GetVoiceInfo(const std::string& section) const override {
    if (section != "greeting") return {};
    return {{"1", "1001"}, {"2", "unlisted"}};
  }
};

class VoiceMasterTest : public ServerTest {
 protected:
  Ref<GreetingVoices> LoadVoices() {
    const auto voices = GameObject::Create("Voices")->AddComponent<GreetingVoices>();
    voices->LoadVoiceMaster = true;
    EXPECT_TRUE(StepUntil([&] { return voices->IsReady(); }));
    return voices;
  }
};

TEST_F(VoiceMasterTest, ResolvesAScreensTableThroughTheMaster) {
  WriteContent("masters/voice/mst.json",
               R"({"1001": {"voice_cd": "1001", "sheet": "BUILDIN_VOICE", "message_text": "Hi"}})");
  const auto voices = LoadVoices();
  EXPECT_FALSE(voices->Find("greeting", "2"));
  EXPECT_FALSE(voices->Find("farewell", "1"));
  const Voice voice = *voices->Find("greeting", "1");
  EXPECT_EQ(voice.MessageText, "Hi");
  voice.Play();
  EXPECT_TRUE(voice.IsPlaying());
  voice.Stop();
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(VoiceMasterTest, IsReadyAndEmptyAfterARefusal) {
  server->Control("server fail voice/mst 0108");
  for (const char* error : {"API Call Error", "not error recovery", "an unexpected error"})
    ExpectError(error);
  EXPECT_FALSE(LoadVoices()->Find("greeting", "1"));
}

}  // namespace
}  // namespace meridian
