#pragma once
// The one place where the program catches errors: every event handler runs
// through RunGuarded. An error ends the handler where it was raised, the state
// stays as far as the handler got, and the default error box shows the message.
#include <functional>

void RunGuarded(const std::function<void()>& handler);
