/*
 * Holds one replaceable click callback and runs it through guarded, labelled with the entity's
 * name; with an empty callback a click does nothing.
 */
#include "platform/UiClickReceiver.h"

#include "engine/core/Guarded.h"
#include "platform/Entity.h"

namespace engine {

UiClickReceiver::UiClickReceiver(std::function<void()> handler) : handler_(std::move(handler)) {}

void UiClickReceiver::set_handler(std::function<void()> handler) { handler_ = std::move(handler); }

void UiClickReceiver::receive_click() {
  guarded("The click handler of '" + entity().name() + "'", [this] { on_click(); });
}

void UiClickReceiver::on_click() {
  if (handler_) handler_();
}

}  // namespace engine
