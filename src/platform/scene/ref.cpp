/*
 * Gives a tracked object one shared cell that holds its address; owners and references made from
 * the object share the cell, so clearing it empties them all at once.
 */
#include "platform/scene/ref.h"

#include <stdexcept>

#include "foundation/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

Tracked::Tracked() : _self(std::make_shared<Tracked*>(this)) {}

Tracked::~Tracked() { EndLife(); }

// After an early call the destructor merely stores null again.
void Tracked::EndLife() { *_self = nullptr; }

Owner::Owner(const Tracked* owner) : _self(owner ? owner->_self : nullptr) {}

Owner Owner::App() { return &Engine::Get(); }

void detail::ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("Used an empty reference to " + TypeName(type));
}

bool RunGuarded(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogError("Unhandled exception: {}", error.what());
    return false;
  }
}

}  // namespace meridian
