// The Windows program's entry: the game on the Windows host, the deal and the clock pinned where
// the command line asks.
#include "app/RunGame.h"
#include "app/StartPins.h"
#include "hosts/windows/WindowsHost.h"

int main(int argc, char** argv) {
    using namespace pellora;
    app::StartPins pins;
    for (int i = 1; i < argc; ++i)
        app::readPin(argv[i], pins);
    ui::WindowsHost host(pins.seed, pins.time);
    return app::playGame(host);
}
