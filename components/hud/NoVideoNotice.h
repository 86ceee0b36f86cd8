#pragma once

namespace engine {
class World;
}

namespace components {

// What a rewarded button says when no video is ready, instead of seeming to do nothing.
inline constexpr const char* kNoVideoText = "No video available right now";

// Puts kNoVideoText on the scene's toast when no rewarded advertisement is ready. Call it
// before the button asks for the advertisement, which still happens: that request is what
// loads the next one.
void say_when_no_video(engine::World& world);

}  // namespace components
