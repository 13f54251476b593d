#include "platform/scene/templates/schema.h"
#include "scenes/story/voices.h"

namespace meridian::story {
namespace {

/// Answers every section with the partner's line for the end of a premium story.
class PremiumStoryCompleteVoices : public Voices {
 public:
  static void Describe(Schema<PremiumStoryCompleteVoices>& schema) { schema.Inherit<Voices>(); }

  std::vector<VoiceInfo> GetVoiceInfo(const std::string&) const override {
    return Voices::GetVoiceInfo(PremiumStoryComplete);
  }
};

MERIDIAN_COMPONENT(PremiumStoryCompleteVoices);

}  // namespace
}  // namespace meridian::story
