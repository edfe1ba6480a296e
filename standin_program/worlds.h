// The worlds the stand-in program starts on, by name (velkor-standin --world NAME): a signed-on
// user in a room, and the few others the automation's shared scenarios run on (the simulated
// suite builds them in its own process).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "standin/world.h"

namespace velkor::standin {

// A named world whose client builds the windows it opens control by control: NAME/half-built.
constexpr std::string_view kHalfBuilt = "/half-built";
// A named world whose profile, preferences and parental-controls boxes are modal dialogs:
// NAME/modal.
constexpr std::string_view kModal = "/modal";

// The world of that name (with kHalfBuilt or kModal after it, or neither), or std::nullopt for a
// name of
// none.
std::optional<World> NamedWorld(std::string_view name);
// Every name NamedWorld knows, in order.
std::vector<std::string_view> WorldNames();

}  // namespace velkor::standin
