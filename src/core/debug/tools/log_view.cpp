/*
 * Keeps the latest log lines in a label. LogFeed calls Add, which appends a line, redraws the
 * label and moves the deadline on; Update empties both list and label once the deadline has
 * passed.
 */
#include <fmt/ranges.h>

#include <deque>

#include "core/debug/tools/gui_style_factory.h"
#include "core/debug/tools/log_feed.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian::debug {
namespace {

/// Shows the latest lines of the log in its object's label, until the log falls silent.
class LogView : public Component {
 public:
  static constexpr float SecondsToClearLog = 2;
  static constexpr int DefaultBufferSize = 20;
  static constexpr float DefaultFontSize = 15.75f;

  static void Describe(Schema<LogView>& schema) {
    schema.Field("BufferSize", &LogView::_bufferSize);
    schema.Field("_fontBaseSize", &LogView::_fontBaseSize);
    schema.Field("_textColor", &LogView::_textColor);
  }

 private:
  Routine Start() override {
    GuiStyleFactory::Create(_fontBaseSize, _textColor).ApplyTo(*GetComponent<Text>());
    Service<LogFeed>().OnLine.AddListener(this, &LogView::Add);
    co_return;
  }

  void Update() override {
    // The empty check comes first, so a silent log does not reset the label on each frame.
    if (_lines.empty() || !Time::HasReached(_clearTime)) return;
    _lines.clear();
    GetComponent<Text>()->SetText("");
  }

  void Add(LogLevel, const std::string& message) {
    // Only the message's first line is kept. Without a line break, find returns npos and substr
    // takes the whole message.
    _lines.push_back(message.substr(0, message.find('\n')));
    // Each call adds one line, so dropping one is enough: with a buffer of 20, the 21st pushes out
    // the first.
    if (std::ssize(_lines) > _bufferSize) _lines.pop_front();
    // One deadline serves the whole list, so old lines stay as long as new ones keep arriving
    // within 2 seconds.
    _clearTime = Time::Now() + SecondsToClearLog;
    GetComponent<Text>()->SetText(fmt::to_string(fmt::join(_lines, "\n")));
  }

  int _bufferSize = DefaultBufferSize;
  float _fontBaseSize = DefaultFontSize;
  Color _textColor = Color::White();
  std::deque<std::string> _lines;
  double _clearTime = 0;
};

MERIDIAN_COMPONENT(LogView);

}  // namespace
}  // namespace meridian::debug
