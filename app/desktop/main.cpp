// The desktop program's entry: the game on the desktop's host, SDL on X11.
#include <cstdlib>

#include "app/RunGame.h"
#include "app/StandardStreams.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/LostWindows.h"

namespace {

// Our windows take keys and clicks but never typed text, so no key sequence ever needs composing.
// Yet opening the display has Xlib's input method read the locale's whole table of compose
// sequences (some 6,000 lines for UTF-8 locales): over a third of the work before the first frame
// and half a megabyte kept for the life of the program. An empty table spares both.
void skipComposeTable() {
    setenv("XCOMPOSEFILE", "/dev/null", 1);
}

}  // namespace

int main() {
    using namespace pellora;
    app::openMissingStandardStreams();
    skipComposeTable();
    ui::dropErrorsAboutLostWindows();
    ui::DesktopHost host;
    return app::playGame(host);
}
