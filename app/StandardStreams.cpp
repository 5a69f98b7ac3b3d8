#include "app/StandardStreams.h"

#include <fcntl.h>

namespace pellora::app {

void openMissingStandardStreams() {
    for (int stream = 0; stream <= 2; ++stream) {
        if (fcntl(stream, F_GETFD) != -1)
            continue;
        // The lowest free descriptor is the missing stream: the ones below it are open by now.
        // Should even this fail, there is nowhere to report it, and the game runs as before.
        if (open("/dev/null", O_RDWR) == -1)
            return;
    }
}

}  // namespace pellora::app
