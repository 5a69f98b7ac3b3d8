#pragma once

#include <filesystem>

namespace pellora::progressfile {

// The file a save must write when `path` may be a symbolic link: the end of the chain of links
// starting at `path`, each relative target taken from the folder of the link that holds it. A
// path that is no link is its own answer, and so is the first name of the chain that does not
// exist: saving through a dangling link creates the file it names, as writing through the link
// would. A chain longer than the system's own limit raises EInOutError (ELOOP); other failures
// to look at a link raise EInOutError too.
std::filesystem::path linkTarget(std::filesystem::path path);

}  // namespace pellora::progressfile
