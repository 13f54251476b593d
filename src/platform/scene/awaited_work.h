#pragma once

#include <chrono>
#include <future>

#include "platform/scene/engine.h"
#include "platform/scene/routine.h"

namespace meridian {

/// Until work handed to another thread is done, from the next frame on. It is looked for in each
/// frame, so that no frame waits for it. On a stepped clock it is awaited in the next frame: there
/// the frames take no time and would outrun it, and the run would not repeat. The future must
/// outlast the wait.
template <class T>
Wait UntilDone(const std::future<T>& work) {
  return {Wait::Point::NextFrame,
          [&work] {
            if (Time::IsRepeatable()) work.wait();
            return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
          },
          false};
}

}  // namespace meridian
