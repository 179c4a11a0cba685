/*
 * An audio device without hardware: time arrives through frameElapsed, which turns seconds into
 * whole sample frames and has mixFrames pull them from the mixer into a bounded capture. Mixer
 * events go to a process-wide listener and, if the device keeps a record, to its own log. The
 * mixer can outlive the device, so the destructor detaches the event sink that captures this.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace platform {

namespace {

std::atomic<bool> available{true};
// Only observes the device last opened; the unique_ptr filled by open owns it.
std::atomic<HeadlessAudio*> openDevice{nullptr};

// Ten minutes of 44.1 kHz: far more than a test listens to, bounded for long runs.
constexpr uint32_t DEFAULT_CAPTURE_LIMIT = 44100 * 600;
constexpr size_t EVENT_LIMIT = 100000;

struct Listener {
    std::mutex lock;
    HeadlessAudio::EventListener call;
};

// Built on first use, so it is ready even for a call made during static initialisation.
Listener& listener()
{
    static Listener l;
    return l;
}

bool streaming()
{
    Listener& l = listener();
    std::lock_guard guard(l.lock);
    return static_cast<bool>(l.call);
}

}  // namespace

HRESULT HeadlessAudio::open(std::unique_ptr<AudioDevice>* device)
{
    if (!available.load()) {
        return DSERR_NODRIVER;
    }
    auto* headless = new HeadlessAudio();
    device->reset(headless);
    openDevice.store(headless);
    return DS_OK;
}

HeadlessAudio* HeadlessAudio::current()
{
    return openDevice.load();
}

void HeadlessAudio::setAvailable(bool value)
{
    available.store(value);
}

void HeadlessAudio::streamEventsTo(EventListener call)
{
    Listener& l = listener();
    std::lock_guard guard(l.lock);
    l.call = std::move(call);
}

// Whether a record is kept is settled here: a listener set before opening means no event log and a
// capture limit of 0, while one set later receives events without stopping the record.
HeadlessAudio::HeadlessAudio()
    : AudioDevice(std::make_shared<AudioMixer>(defaultOutputFormat())),
      keepsRecord(!streaming()),
      captureLimit(keepsRecord ? DEFAULT_CAPTURE_LIMIT : 0)
{
    mixerCore->setEventSink([this](const std::string& event) {
        {
            Listener& l = listener();
            // The listener runs with this lock held, so it must not call streamEventsTo, which
            // takes the same lock.
            std::lock_guard guard(l.lock);
            if (l.call) {
                l.call(event);
            }
        }
        if (keepsRecord && eventLog.size() < EVENT_LIMIT) {
            eventLog.push_back(event);
        }
    });
}

HeadlessAudio::~HeadlessAudio()
{
    // Buffers may outlive the device; they must not call back into it.
    mixerCore->setEventSink(nullptr);
    // Clears the pointer only if it still names this device, so destroying an old device leaves a
    // newer one current.
    HeadlessAudio* self = this;
    openDevice.compare_exchange_strong(self, nullptr);
}

HRESULT HeadlessAudio::enumerate(const EnumerateCallback& callback)
{
    callback("Headless mixer", "memory");
    return DS_OK;
}

void HeadlessAudio::frameElapsed(double seconds)
{
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0)) {
        return;
    }
    pendingFrames += seconds * mixerCore->outputFormat().samplesPerSec;
    // A period that is not a whole number of samples carries its rest to the next frame;
    // the small bias keeps 0.04 s at 22050 Hz at exactly 882 despite rounding.
    const double whole = std::floor(pendingFrames + 1e-6);
    // The bias can round up past the pending amount, so the rest is held at zero or above. At
    // 22050 Hz, 367.5 frames per call mixes 367, carries 0.5 and then mixes 368.
    pendingFrames = std::max(0.0, pendingFrames - whole);
    mixFrames(static_cast<uint32_t>(whole));
}

void HeadlessAudio::mixFrames(uint32_t frames)
{
    // Time that passes before startOutput is dropped, not saved up for later.
    if (!started || frames == 0) {
        return;
    }
    const WaveFormat format = mixerCore->outputFormat();
    scratch.resize(size_t(frames) * format.blockAlign);
    mixerCore->mix(scratch.data(), frames);

    // The test keeps the unsigned subtraction from wrapping. The mixer has already advanced by the
    // full count; a full capture only stops the copying.
    const uint32_t room = captureLimit > capturedFrames() ? captureLimit - capturedFrames() : 0;
    const size_t keep = size_t(std::min(frames, room)) * format.channels;
    if (format.bitsPerSample == 8) {
        for (size_t i = 0; i < keep; ++i) {
            // 8-bit samples are unsigned with silence at 128, so the capture stays 16-bit in
            // either format: 0 becomes -32768 and 255 becomes 32512.
            capture.push_back(static_cast<int16_t>((int(scratch[i]) - 128) * 256));
        }
    } else {
        const auto* samples = reinterpret_cast<const int16_t*>(scratch.data());
        capture.insert(capture.end(), samples, samples + keep);
    }
}

uint32_t HeadlessAudio::capturedFrames() const
{
    const uint16_t channels = mixerCore->outputFormat().channels;
    return static_cast<uint32_t>(capture.size() / (channels != 0 ? channels : 1));
}

void HeadlessAudio::loseBuffers()
{
    mixerCore->loseAll();
}

HRESULT HeadlessAudio::applyFormat(const WaveFormat& format)
{
    // Captured samples carry no format of their own, so those of the old format are discarded
    // before the switch.
    capture.clear();
    pendingFrames = 0.0;
    mixerCore->setOutputFormat(format);
    return DS_OK;
}

HRESULT HeadlessAudio::startOutput()
{
    started = true;
    return DS_OK;
}

bool HeadlessAudio::allowsBufferFlags(uint32_t flags) const
{
    return !(panRefused && (flags & AUDIO_BUFFER_CTRLPAN));
}

uint32_t HeadlessAudio::outputBufferBytes() const
{
    // One frame period at 25 frames a second.
    const WaveFormat format = mixerCore->outputFormat();
    // Dividing before multiplying keeps the result to whole sample frames: 22050 Hz with 4-byte
    // frames gives 882 * 4 = 3528 bytes.
    return format.samplesPerSec / 25 * format.blockAlign;
}

}  // namespace platform
