#pragma once

#include <filesystem>
#include <string_view>

namespace pellora::progressfile {

// Replaces the file at `path` by one holding exactly `bytes`, so that a crash, a kill or a full
// disk at any moment leaves either the old contents or the new ones, never a mix or nothing: the
// bytes go to a new file beside it, are forced to the disk and the new file is renamed over the
// old one. Failures raise EInOutError and leave the old file as it was, with no new file behind.
// The new file is reached through the folder, by its name alone: a file whose own path is just
// within the system's limit is saved, although the new file's full path would pass it.
//
// The outcome for the player matches writing in place: an existing file the player may not
// write is refused ("File access denied") even though the folder would allow the rename, and
// where the folder takes no new files but the file itself is writable, it is rewritten in place.
//
// The player's arrangement survives: a symbolic link stays a link and the file it leads to is
// replaced (the new file is made beside that one); the owner, group and permission bits stay;
// a file with more than one name (hard links) is rewritten in place, as is one whose owner we
// may not give the new file. In place, the new bytes go over the old ones from the start and the
// file is shortened afterwards: a kill in between leaves the new lines followed by the old
// contents' tail, and as a reader takes only the first two lines, it still reads the old values
// or the new ones. After a save, the temporary files of earlier saves that were killed half-way
// are removed once their process has ended.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pellora::progressfile
