/*
 * Keeps the links of all subscriptions in one service and builds the streams that events and the
 * frame clock feed. A stream does nothing until it is subscribed to; its source then adds a
 * listener tied to the life of that subscription's link.
 */
#include "platform/reactive/observable.h"

namespace meridian {
namespace {

/// Owns the links, and lets go of the closed ones between frames.
class Links : public Tracked {
 public:
  Links() {
    Engine::Get().On(Phase::Input).AddListener(this, [this] {
      std::erase_if(_links, [](const auto& link) { return !link->IsOpen(); });
    });
  }

  detail::Link& Add(Owner owner) {
    return *_links.emplace_back(std::make_unique<detail::Link>(std::move(owner)));
  }

 private:
  std::vector<std::unique_ptr<detail::Link>> _links;
};

}  // namespace

Ref<detail::Link> detail::Link::Open(Owner owner) { return Service<Links>().Add(std::move(owner)); }

Ref<detail::Link> detail::Link::Branch() const {
  const Ref<Link> branch = Open(GetLife());
  // Open set both owners to this link's life. Without the real subscriber, the branch would still
  // count as open after the subscriber is gone, until this link is erased.
  branch->_subscriber = _subscriber;
  return branch;
}

Observable<Unit> Observe(Event<>& event) {
  return Observable<Unit>([&event](Ref<detail::Link> link, auto sink) {
    event.AddListener(link->GetLife(), [sink] { sink({}); });
  });
}

Observable<Unit> EveryUpdate() {
  return Observable<Unit>([](Ref<detail::Link> link, auto sink) {
    // Whoever hears every frame is taken to poll, and keeps the loop awake.
    Engine::Get().On(Phase::Update).AddListener(link->GetLife(), [sink] {
      Engine::KeepAwake();
      sink({});
    });
  });
}

Observable<Unit> Interval(float seconds) {
  return Observable<Unit>([seconds](Ref<detail::Link> link, auto sink) {
    Engine::Get()
        .On(Phase::Update)
        .AddListener(link->GetLife(), [=, due = Time::Now() + seconds]() mutable {
          if (Time::HasReached(due)) {
            // Keeps the beat without replaying a stall: at 0.5 seconds, a value due at 10.5 and
            // given at 10.52 sets 11.0, but one given at 12.3 sets 12.3.
            due = std::max(due + seconds, Time::Now());
            sink({});
          }
          Engine::WakeAt(due);
        });
  });
}

Observable<Unit> Timer(float seconds) { return Interval(seconds).First(); }

}  // namespace meridian
