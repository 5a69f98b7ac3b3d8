# The core: every folder below the hosts, which builds for any host and so includes no header
# of a machine's system, window system, audio or browser. The include fence and the check that
# the core compiles for Windows (tests/portability) both take this one list.
set(PELLORA_CORE_FOLDERS
  base model game progress assets
  ui/gfx ui/text ui/toolkit ui/widgets ui/board ui/pictures ui/sound ui/form ui/host)
