#pragma once

#include "game/ProgressStore.h"

namespace pellora::progressstore {

// The web page's progress store: the browser's IndexedDB (see progress-storage.js) holds the
// text the desktop's progress file would, read and raised by the same rules. Storage the page
// may not use fails as a progress file the game may not write ("File access denied"), storage
// that is full as a full disk ("Disk full"), and a damaged value as a damaged file.
class PageProgressStore final : public game::ProgressStore {
  public:
    void read(game::Progress& into) override;
    void save(const game::Progress& progress) override;
};

}  // namespace pellora::progressstore
