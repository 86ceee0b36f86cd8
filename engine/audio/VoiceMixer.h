#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/SampleBlock.h"
#include "platform/AudioBackend.h"

namespace engine {

// Sums a fixed number of voices into interleaved 16-bit output. It knows nothing of devices:
// the caller hands it samples already in the output's rate and channel count, and asks for
// output as the device wants it. Not thread-safe; whoever feeds a device guards it.
class VoiceMixer {
 public:
  // Shared with the voices, so samples whose owner lets go while they sound play to the end.
  using Samples = std::shared_ptr<const SampleBlock>;

  static constexpr int kVoices = 32;

  explicit VoiceMixer(int channels);

  // Starts samples at a volume in [0, 1]; an empty id when they hold no whole frame or every
  // voice is busy, in which case the new sound is dropped and nothing sounding is disturbed.
  VoiceId start(Samples samples, float volume, bool loop);
  // Ids are never given twice, so an ended or unknown voice is ignored here and below.
  void stop(VoiceId voice);
  void set_volume(VoiceId voice, float volume);
  bool playing(VoiceId voice) const;
  // Muted, the output is silence but voices go on and end as if heard.
  void set_muted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // True while a voice plays these samples.
  bool uses(const SampleBlock& samples) const;

  // Writes `frames` frames of every sounding voice summed, clamped to the 16-bit range, and
  // moves each voice on; a voice that does not loop ends at its last frame.
  void mix(std::int16_t* out, std::size_t frames);

 private:
  struct Voice {
    std::uint64_t id = 0;  // 0: free
    Samples samples;
    std::size_t frame = 0;
    float volume = 1;
    bool loop = false;
  };

  template <typename Voices>
  static auto* find_in(Voices& voices, VoiceId voice);
  Voice* find(VoiceId voice);
  const Voice* find(VoiceId voice) const;
  std::size_t frames_of(const Voice& v) const;
  void add(Voice& v, std::size_t frames);
  void advance(Voice& v, std::size_t frames);
  void end(Voice& v);

  std::size_t channels_;
  std::vector<Voice> voices_;
  // The running sums of one call, kept so a device's callback does not allocate.
  std::vector<float> sum_;
  std::uint64_t next_id_ = 1;
  bool muted_ = false;
};

}  // namespace engine
