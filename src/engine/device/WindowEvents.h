#pragma once

struct SDL_Window;

namespace vantor {

/// Hands the window's waiting events to Input, Screen and App. For the Window's own use.
void TakeWindowEvents(SDL_Window* window);

}  // namespace vantor
