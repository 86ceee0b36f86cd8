/*
 * Mixes voices held in a table of fixed size, where a slot with id 0 is free. start() fills a free
 * slot, and mix() goes over the taken ones twice: add() sums each without changing it, then
 * advance() moves it on, tells its samples what was played and frees it once it is over. Muting
 * skips only the first pass. Positions count frames; offsets into samples and output are frames
 * times channels_.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// NaN counts as silence rather than reaching the sums.
float unit(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

// At least one channel, because frames_of() divides by it.
VoiceMixer::VoiceMixer(int channels)
    : channels_(static_cast<std::size_t>(std::max(channels, 1))), voices_(kVoices) {}

VoiceId VoiceMixer::start(Samples samples, float volume, bool loop) {
  // A voice thus has at least one whole frame, so advance() never takes a remainder by a length of
  // zero.
  if (!samples || samples->size() < channels_) return {};
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.id; });
  if (free == voices_.end()) return {};
  *free = Voice{next_id_++, std::move(samples), 0, unit(volume), loop};
  return VoiceId{free->id};
}

template <typename Voices>
auto* VoiceMixer::find_in(Voices& voices, VoiceId voice) {
  // Without the test of voice itself, an id of 0 would match the first free slot.
  auto it = std::find_if(voices.begin(), voices.end(),
                         [&](const Voice& v) { return voice && v.id == voice.value; });
  return it == voices.end() ? nullptr : &*it;
}

VoiceMixer::Voice* VoiceMixer::find(VoiceId voice) { return find_in(voices_, voice); }

const VoiceMixer::Voice* VoiceMixer::find(VoiceId voice) const { return find_in(voices_, voice); }

void VoiceMixer::stop(VoiceId voice) {
  if (Voice* v = find(voice)) end(*v);
}

void VoiceMixer::set_volume(VoiceId voice, float volume) {
  if (Voice* v = find(voice)) v->volume = unit(volume);
}

bool VoiceMixer::playing(VoiceId voice) const { return find(voice) != nullptr; }

bool VoiceMixer::uses(const SampleBlock& samples) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.id && v.samples.get() == &samples; });
}

std::size_t VoiceMixer::frames_of(const Voice& v) const { return v.samples->size() / channels_; }

void VoiceMixer::end(Voice& v) {
  // The samples' owner normally outlives the voice, so letting go here frees nothing.
  v = Voice{};
}

void VoiceMixer::add(Voice& v, std::size_t frames) {
  const SampleBlock& in = *v.samples;
  const std::size_t length = frames_of(v);
  std::size_t at = v.frame;
  std::size_t done = 0;
  while (done < frames && at < length) {
    // A run stops at the end of the samples or of the output, whichever is nearer: looping from
    // frame 90 of 100, a call for 30 frames adds 10, then 20 from the start.
    const std::size_t run = std::min(frames - done, length - at);
    const std::int16_t* from = in.data() + at * channels_;
    float* to = sum_.data() + done * channels_;
    for (std::size_t i = 0; i < run * channels_; ++i) to[i] += v.volume * from[i];
    done += run;
    at += run;
    if (at == length && v.loop) at = 0;
  }
}

void VoiceMixer::advance(Voice& v, std::size_t frames) {
  const std::size_t length = frames_of(v);
  const std::size_t from = v.frame;
  const SampleBlock& samples = *v.samples;
  // A voice's frame stays below its length, so the subtraction cannot wrap.
  if (!v.loop && frames >= length - from) {
    // Reported before end(), which may let go of the last share in these samples.
    samples.played(from * channels_, length * channels_);
    end(v);
    return;
  }
  // From frame 90 of 100, 30 more leave a looping voice at 20.
  v.frame = v.loop ? (from + frames % length) % length : from + frames;
  if (frames >= length) {
    samples.played(0, length * channels_);
  } else if (v.loop && from + frames >= length) {
    // Come round: the end was played, then the start again.
    samples.played(from * channels_, length * channels_);
    samples.played(0, v.frame * channels_);
  } else {
    samples.played(from * channels_, v.frame * channels_);
  }
}

void VoiceMixer::mix(std::int16_t* out, std::size_t frames) {
  const std::size_t count = frames * channels_;
  if (!muted_) {
    sum_.assign(count, 0.0f);
    for (Voice& v : voices_)
      if (v.id) add(v, frames);
    // Clamped before the cast: two voices at 30000 sum to 60000, which is written as 32767.
    for (std::size_t i = 0; i < count; ++i)
      out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(sum_[i], -32768.0f, 32767.0f)));
  } else {
    std::fill(out, out + count, std::int16_t{0});
  }
  for (Voice& v : voices_)
    if (v.id) advance(v, frames);
}

}  // namespace engine
