#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace pellora::progressfile {

// A save writes its new contents to a file beside the target first, named after the target, the
// writing process and an attempt number: "pellora.hs.<pid>-<attempt>.tmp". A save that is
// killed half-way leaves that file behind; the name tells whose it is.
std::string temporaryFileName(std::string_view targetName, pid_t writer, int attempt);

// Removes the temporary files of the file `targetName` left in the open folder `folder` by saves
// whose process has ended.
// A file whose writer may still run stays, also when its number now belongs to an unrelated
// process: a leftover costs a few bytes, while removing a running save's file would fail it.
// Failures are ignored: the save itself has already succeeded.
void removeLeftoversOfEndedSaves(int folder, std::string_view targetName);

}  // namespace pellora::progressfile
