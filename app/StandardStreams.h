#pragma once

namespace pellora::app {

// Opens /dev/null on each of the standard streams (descriptors 0, 1 and 2) that is closed, as
// some launchers start programs. Otherwise the next files and connections opened would take
// those descriptors, and whatever a library writes to standard error would land in them: in an
// X connection, that is a broken connection. Call first thing in main().
void openMissingStandardStreams();

}  // namespace pellora::app
