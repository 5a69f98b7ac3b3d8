#include "ui/sound/SdlSoundPlayer.h"

#include "ui/sound/AlertSound.h"
#include "ui/sound/CueFile.h"
#include "ui/sound/DeviceConversion.h"
#include "ui/sound/WavParser.h"

namespace pellora::ui {

SdlSoundPlayer::SdlSoundPlayer(AudioRequest request) : request_(request) {}

void SdlSoundPlayer::play(const std::string& fullPath) noexcept {
    try {
        if (ensureDevice()) {
            device_->replaceQueued(deviceBytesFor(fullPath));
        }
    } catch (...) {
        // Out of memory while preparing a cue: that cue is skipped, the game goes on.
    }
}

std::size_t SdlSoundPlayer::pendingBytes() const {
    return device_ ? device_->queuedBytes() : 0;
}

bool SdlSoundPlayer::ensureDevice() {
    // One attempt only: a missing sound card stays missing, and each try may take a while.
    if (!deviceTried_) {
        deviceTried_ = true;
        device_ = AudioDevice::open(request_);
    }
    return device_ != nullptr;
}

const std::vector<std::uint8_t>& SdlSoundPlayer::deviceBytesFor(const std::string& path) {
    if (const std::optional<FileStamp> stamp = stampFile(path)) {
        if (const std::vector<std::uint8_t>* cached = cache_.find(path, *stamp)) {
            return *cached;
        }
    }
    if (const std::optional<CueFile> file = readCueFile(path)) {
        if (const std::optional<PcmView> pcm = parseWav(file->bytes)) {
            if (auto converted = convertForDevice(*pcm, device_->spec())) {
                return cache_.store(path, file->stamp, std::move(*converted));
            }
        }
    }
    return alertBytes();
}

const std::vector<std::uint8_t>& SdlSoundPlayer::alertBytes() {
    if (!alert_) {
        // SDL converts any rate and format it was asked for, so only memory can fail here.
        alert_ = convertForDevice(AlertSound().view(), device_->spec())
                     .value_or(std::vector<std::uint8_t>{});
    }
    return *alert_;
}

}  // namespace pellora::ui
