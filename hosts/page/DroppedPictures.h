#pragma once

#include <functional>
#include <string>

namespace pellora::ui {

class EventLoop;

// The name, in the current folder, under which a dropped file is handed to the program.
inline constexpr const char* DroppedPictureFile = "dropped.jpg";

// Hands every file the player drops on the page to `take`, one at a time on the event loop's
// thread, as the file DroppedPictureFile: the dropped file's bytes, of which no more are copied
// than one beyond the largest picture file the program reads, so that a huge file costs little
// and is still refused as too large. A file the browser cannot read is not there. Whatever `take`
// leaves of the file is removed after it; what it raises goes to the error box. The ".jpg"
// makes the picture rules judge the file by its contents, as a level's background file.
void takeDroppedPictures(EventLoop& loop, std::function<void(const std::string&)> take);

}  // namespace pellora::ui
