// Sounds heard through walls: quieter and duller, by how much the game's probe
// says stands between them and the listener.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"

namespace vt {

namespace {

constexpr float kMostWalls = 3;      // beyond three walls it does not get duller
constexpr float kGainPerWall = 0.5f;  // -6 dB
// After three walls the gain is 0.5^3 = 0.125 and the highs are down to 0.25^3, about 0.016.
constexpr float kHighsPerWall = 0.25f;
constexpr float kEase = 0.25f;        // of the way to the new answer, each frame

}  // namespace

// The filter entry points belong to an extension, so they are looked up at run time. Each OpenAL
// source gets at most one filter, which it keeps through reuse by later voices.
struct AudioSystem::Efx {
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
    std::unordered_map<unsigned, unsigned> filterOfSource;

    ~Efx() {
        for (auto& [source, filter] : filterOfSource) deleteFilters(1, &filter);
    }
    unsigned filterFor(unsigned source) {
        if (auto it = filterOfSource.find(source); it != filterOfSource.end()) return it->second;
        ALuint f = 0;
        // Clears an older error, so that the check below sees only the result of genFilters.
        alGetError();
        genFilters(1, &f);
        if (alGetError() != AL_NO_ERROR) return 0;
        filteri(f, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        filterOfSource[source] = f;
        return f;
    }
};

void AudioSystem::loadEfx() {
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    if (!device || !alcIsExtensionPresent(device, "ALC_EXT_EFX")) return;
    auto efx = std::make_shared<Efx>();
    efx->genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    efx->deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    efx->filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    efx->filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    if (efx->genFilters && efx->deleteFilters && efx->filteri && efx->filterf) efx_ = std::move(efx);
}

// The gain factor for what stands in the way; the highs go through the filter.
float AudioSystem::occlude(Voice& v, Vec3 position, float blend) {
    float target = 0;
    if (occlusionProbe_ && blend > 0) {
        const float walls = occlusionProbe_(listener_.position, position);
        target = std::clamp(std::isfinite(walls) ? walls : 0.0f, 0.0f, kMostWalls) * blend;
    }
    // Runs once per apply(), so with one wall a voice goes 0, 0.25, 0.4375 and so on. The snap
    // below ends the approach, which would otherwise only creep towards its target.
    v.occlusion += (target - v.occlusion) * kEase;
    if (std::abs(v.occlusion - target) < 1e-3f) v.occlusion = target;
    const float highs = std::pow(kHighsPerWall, v.occlusion);
    float gain = std::pow(kGainPerWall, v.occlusion);
    // Without filters, one wall gives 0.5 * (0.5 + 0.5 * 0.25) = 0.3125 instead of 0.5.
    if (efx_) setHighs(v, highs);
    else gain *= 0.5f + 0.5f * highs;  // no filter: a little quieter still
    return gain;
}

void AudioSystem::setHighs(Voice& v, float keep) {
    auto it = efx_->filterOfSource.find(v.source);
    // A reused source may still carry the filter its last voice set, so an unobstructed voice has
    // to detach it.
    if (keep >= 0.999f) {
        if (it != efx_->filterOfSource.end()) alSourcei(v.source, AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    const unsigned filter = efx_->filterFor(v.source);
    if (!filter) return;
    efx_->filterf(filter, AL_LOWPASS_GAIN, 1.0f);
    efx_->filterf(filter, AL_LOWPASS_GAINHF, std::clamp(keep, 0.0f, 1.0f));
    // OpenAL copies the filter's parameters when it is attached, so it must be attached again
    // after each change.
    alSourcei(v.source, AL_DIRECT_FILTER, ALint(filter));
}

float AudioSystem::occlusion(const AudioSource& s) const {
    if (const Voice* v = mainVoice(s)) return v->occlusion;
    // No clip is playing, so the newest one-shot answers: voices are appended, hence the reverse
    // search.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->source && it->owner.tryGet() == &s) return it->occlusion;
    return 0;
}

}  // namespace vt
