/*
 * Brings up sound output at construction and logs what the device can do. The constructor works in
 * a fixed order: mute setting, device, enumeration, device capabilities, primary buffer, buffer
 * capabilities, format, play. Each step needs the object made before it. When sound is muted or no
 * device can be created it returns early with both pointers null, and that null device is what
 * isAvailable() and frameElapsed() test. The two dump methods only write to the log, through the
 * flag tables and helpers at the top.
 */
#include "engine/VynSound.h"

#include "engine/Config.h"
#include "engine/ErrorManager.h"
#include "engine/Logger.h"
#include "engine/Vyn.h"

#include <cinttypes>

namespace {

constexpr const char* SECTION = "VynSound";

// Pairs a capability bit with the text logged for it, so a new flag needs only a new table row.
struct FlagName {
    uint32_t flag;
    const char* name;
};

// The order in which the capability dumps list the flags.
constexpr FlagName DEVICE_FLAGS[] = {
    {platform::AUDIO_CAPS_CERTIFIED, "DSCAPS_CERTIFIED"},
    {platform::AUDIO_CAPS_CONTINUOUSRATE, "DSCAPS_CONTINUOUSRATE"},
    {platform::AUDIO_CAPS_EMULDRIVER, "DSCAPS_EMULDRIVER"},
    {platform::AUDIO_CAPS_PRIMARY16BIT, "DSCAPS_PRIMARY16BIT"},
    {platform::AUDIO_CAPS_PRIMARY8BIT, "DSCAPS_PRIMARY8BIT"},
    {platform::AUDIO_CAPS_PRIMARYMONO, "DSCAPS_PRIMARYMONO"},
    {platform::AUDIO_CAPS_PRIMARYSTEREO, "DSCAPS_PRIMARYSTEREO"},
    {platform::AUDIO_CAPS_SECONDARY16BIT, "DSCAPS_SECONDARY16BIT"},
    {platform::AUDIO_CAPS_SECONDARY8BIT, "DSCAPS_SECONDARY8BIT"},
    {platform::AUDIO_CAPS_SECONDARYMONO, "DSCAPS_SECONDARYMONO"},
    {platform::AUDIO_CAPS_SECONDARYSTEREO, "DSCAPS_SECONDARYSTEREO"},
};

constexpr FlagName BUFFER_FLAGS[] = {
    {platform::AUDIO_BUFFER_CTRL3D, "DSBCAPS_CTRL3D"},
    {platform::AUDIO_BUFFER_CTRLFREQUENCY, "DSBCAPS_CTRLFREQUENCY"},
    {platform::AUDIO_BUFFER_CTRLPAN, "DSBCAPS_CTRLPAN"},
    {platform::AUDIO_BUFFER_CTRLVOLUME, "DSBCAPS_CTRLVOLUME"},
    {platform::AUDIO_BUFFER_CTRLPOSITIONNOTIFY, "DSBCAPS_CTRLPOSITIONNOTIFY"},
    {platform::AUDIO_BUFFER_GETCURRENTPOSITION2, "DSBCAPS_GETCURRENTPOSITION2"},
    {platform::AUDIO_BUFFER_GLOBALFOCUS, "DSBCAPS_GLOBALFOCUS"},
    {platform::AUDIO_BUFFER_LOCDEFER, "DSBCAPS_LOCDEFER"},
    {platform::AUDIO_BUFFER_LOCHARDWARE, "DSBCAPS_LOCHARDWARE"},
    {platform::AUDIO_BUFFER_LOCSOFTWARE, "DSBCAPS_LOCSOFTWARE"},
    {platform::AUDIO_BUFFER_MUTE3DATMAXDISTANCE, "DSBCAPS_MUTE3DATMAXDISTANCE"},
    {platform::AUDIO_BUFFER_PRIMARYBUFFER, "DSBCAPS_PRIMARYBUFFER"},
    {platform::AUDIO_BUFFER_STATIC, "DSBCAPS_STATIC"},
    {platform::AUDIO_BUFFER_STICKYFOCUS, "DSBCAPS_STICKYFOCUS"},
};

// Sorts the table's names into those whose bit is set in `flags` and those whose bit is clear,
// keeping table order. N is deduced from the array, so no count has to be kept in step with a
// table. Bits of `flags` that no row names are not reported.
template <std::size_t N>
void logFlags(uint32_t flags, const FlagName (&names)[N])
{
    std::string supported;
    std::string unsupported;
    for (const FlagName& f : names) {
        ((flags & f.flag) ? supported : unsupported) += std::string(" ") + f.name;
    }
    // Each name brings its own leading space, hence none after the colon. This line is written
    // even when no flag is set, while the unsupported one appears only if some flag is clear.
    vyn->pLogger->log("\t%s:%s", "dwFlags", supported.c_str());
    if (!unsupported.empty()) {
        vyn->pLogger->log("\t%s %s", "(unsupported)", unsupported.c_str());
    }
}

void logValue(const char* name, uint32_t value)
{
    vyn->pLogger->log("\t%s: %u", name, value);
}

}  // namespace

VynSound::VynSound()
{
    VYN_LOG("Starting...");
    bMute = config::readYesNo(SECTION, "bMute", false);
    if (bMute) {
        VYN_LOG("Sound has been muted.");
        return;
    }
    // A result that reports success but leaves the pointer null counts as a failure too. Neither
    // case is fatal: the game goes on without sound.
    if (FAILED(platform::AudioDevice::create(&dxSound)) || !dxSound) {
        // Keeps the rule that a null dxSound means no device, whatever the failed call left in it.
        dxSound.reset();
        VYN_LOG("Could not create DirectSound. Disabling sound...");
        return;
    }
    DX_CHECK(dxSound->enumerate(&VynSound::enumerateCallback));
    dumpCaps();

    platform::AudioBufferDesc primaryDesc;
    primaryDesc.flags = platform::AUDIO_BUFFER_PRIMARYBUFFER;
    DX_CHECK(dxSound->createPrimaryBuffer(primaryDesc, &dxPrimaryBuffer));
    dumpBufferCaps();

    // The channel count and sample size are 16-bit fields of the format: kept, and written
    // back, in 16 bits.
    const int channels = config::readInt16(SECTION, "format.nChannels", 2);
    const int samplesPerSec = config::readInt(SECTION, "format.nSamplesPerSec", 22050);
    const int bitsPerSample = config::readInt16(SECTION, "format.wBitsPerSample", 16);
    platform::WaveFormat format;
    format.formatTag = platform::WAVE_FORMAT_PCM;
    format.channels = static_cast<uint16_t>(channels);
    format.samplesPerSec = static_cast<uint32_t>(samplesPerSec);
    format.bitsPerSample = static_cast<uint16_t>(bitsPerSample);
    // Bytes for one sample of every channel: the defaults give 16 / 8 * 2 = 4. The division comes
    // first and drops a remainder, so 12 bits would count as 1 byte.
    format.blockAlign = static_cast<uint16_t>(bitsPerSample / 8 * channels);
    // Uses the fields as already narrowed, so the rate agrees with the block size the device is
    // given: 4 * 22050 = 88200 by default.
    format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
    DX_CHECK(dxPrimaryBuffer->setFormat(format));

    dxPrimaryBuffer->play(true);
    VYN_LOG("Started...");
}

VynSound::~VynSound()
{
    // The buffer was created by the device, so it goes first. Both resets do nothing on the null
    // pointers of a silent run.
    dxPrimaryBuffer.reset();
    dxSound.reset();
}

bool VynSound::enumerateCallback(const std::string& description, const std::string& module)
{
    VYN_LOG("DirectSound device: %s (%s)", description.c_str(), module.c_str());
    return true;
}

// Dereferences dxSound without a test, so it may be called only while a device is open. If the
// query fails nothing is logged and the constructor carries on, as the dump is only informative.
void VynSound::dumpCaps()
{
    platform::AudioDeviceCaps caps;
    if (FAILED(dxSound->getCaps(&caps))) {
        return;
    }
    logFlags(caps.flags, DEVICE_FLAGS);
    logValue("dwMinSecondarySampleRate", caps.minSecondarySampleRate);
    logValue("dwMaxSecondarySampleRate", caps.maxSecondarySampleRate);
    logValue("dwPrimaryBuffers", caps.primaryBuffers);
    logValue("dwMaxHwMixingAllBuffers", caps.maxHwMixingAllBuffers);
    logValue("dwMaxHwMixingStaticBuffers", caps.maxHwMixingStaticBuffers);
    logValue("dwMaxHwMixingStreamingBuffers", caps.maxHwMixingStreamingBuffers);
    logValue("dwFreeHwMixingAllBuffers", caps.freeHwMixingAllBuffers);
    logValue("dwFreeHwMixingStaticBuffers", caps.freeHwMixingStaticBuffers);
    logValue("dwFreeHwMixingStreamingBuffers", caps.freeHwMixingStreamingBuffers);
    logValue("dwMaxHw3DAllBuffers", caps.maxHw3DAllBuffers);
    logValue("dwMaxHw3DStaticBuffers", caps.maxHw3DStaticBuffers);
    logValue("dwMaxHw3DStreamingBuffers", caps.maxHw3DStreamingBuffers);
    logValue("dwFreeHw3DAllBuffers", caps.freeHw3DAllBuffers);
    logValue("dwFreeHw3DStaticBuffers", caps.freeHw3DStaticBuffers);
    logValue("dwFreeHw3DStreamingBuffers", caps.freeHw3DStreamingBuffers);
    logValue("dwTotalHwMemBytes", caps.totalHwMemBytes);
    logValue("dwFreeHwMemBytes", caps.freeHwMemBytes);
    logValue("dwMaxContigFreeHwMemBytes", caps.maxContigFreeHwMemBytes);
    logValue("dwUnlockTransferRateHwBuffers", caps.unlockTransferRateHwBuffers);
    logValue("dwPlayCpuOverheadSwBuffers", caps.playCpuOverheadSwBuffers);
}

// Needs dxPrimaryBuffer to exist. The heading is logged before the query, so a heading with no
// values below it means that the query failed.
void VynSound::dumpBufferCaps()
{
    VYN_LOG("Primary sound buffer capabilities.");
    platform::AudioBufferCaps caps;
    if (FAILED(dxPrimaryBuffer->getCaps(&caps))) {
        return;
    }
    logFlags(caps.flags, BUFFER_FLAGS);
    logValue("dwBufferBytes", caps.bufferBytes);
    logValue("dwUnlockTransferRate", caps.unlockTransferRate);
    logValue("dwPlayCpuOverhead", caps.playCpuOverhead);
}

// Tests the device pointer and not bMute: setting bMute while a device is open makes isAvailable()
// false but does not stop these calls from reaching the device.
void VynSound::frameElapsed(double seconds)
{
    if (dxSound) {
        dxSound->frameElapsed(seconds);
    }
}
