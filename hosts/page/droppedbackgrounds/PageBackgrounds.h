#pragma once

#include <string>

namespace pellora::droppedbackgrounds {

// The level backgrounds the player gave the page, kept in the browser's storage beside the
// progress. On the page they are files of the current folder like the sample backgrounds, read
// by the same picture rules at every START.

// Makes the picture file `picture` the level background file `levelFile` (such as "bg3.jpg") of
// the current folder, over the one there, and keeps it in the browser's storage, waiting until
// it is on disk. Storage that fails raises what a progress save would raise; the file stays in
// the folder for this visit.
void keepLevelBackground(const std::string& picture, const std::string& levelFile);

// Writes every kept level background into the current folder, over the sample one of its level.
// Storage the page may not use gives nothing; a damaged stored picture is written as it is, and
// the picture rules refuse it at its START as they would a damaged file.
void restoreLevelBackgrounds();

}  // namespace pellora::droppedbackgrounds
