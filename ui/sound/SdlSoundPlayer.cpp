#include "ui/sound/SdlSoundPlayer.h"

#include "ui/sound/AlertSound.h"
#include "ui/sound/CueFile.h"
#include "ui/sound/DeviceConversion.h"
#include "ui/sound/WavParser.h"

namespace pellora::ui {

namespace {

std::uint32_t registerEventType() {
    const Uint32 type = SDL_RegisterEvents(1);
    return type == static_cast<Uint32>(-1) ? 0 : type;
}

bool sameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(AudioRequest request)
    : request_(request), cueEndEvent_(registerEventType()) {}

void SdlSoundPlayer::play(const std::string& fullPath) noexcept {
    try {
        if (ensureDevice()) {
            device_->play(deviceBytesFor(fullPath));
        }
    } catch (...) {
        // Out of memory while preparing a cue: that cue is skipped, the game goes on.
    }
}

void SdlSoundPlayer::releaseIdleDevice() {
    if (device_ && device_->finished()) {
        device_.reset();
    }
}

std::size_t SdlSoundPlayer::pendingBytes() const {
    return device_ ? device_->bytesLeft() : 0;
}

bool SdlSoundPlayer::ensureDevice() {
    // A sound card missing at the first try stays missing, and each try may take a while.
    if (device_ || audioMissing_) {
        return device_ != nullptr;
    }
    device_ = AudioDevice::open(request_, cueEndEvent_);
    if (!device_) {
        audioMissing_ = !cachedFormat_;
        return false;
    }
    // The card may answer a reopening with another format than the cues were converted to.
    if (!cachedFormat_ || !sameFormat(*cachedFormat_, device_->spec())) {
        cache_ = CueCache();
        alert_.reset();
        cachedFormat_ = device_->spec();
    }
    return true;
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
