#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace meridian {
class Text;
}

namespace meridian::story::ticket_complete {

/// Where in its chapter the ticket just read stands.
class ProgressionGauge : public Component {
 public:
  static void Describe(Schema<ProgressionGauge>& schema);

  /// Positions count from 1.
  void SetGaugeParameter(const std::string& route, int chapterNo, int positionInChapter);

 private:
  std::vector<Ref<GameObject>> _gaugeFragments;
  std::vector<Ref<GameObject>> _indicators;
  Ref<Text> _message;
  Ref<Text> _chapterNo;
};

}  // namespace meridian::story::ticket_complete
