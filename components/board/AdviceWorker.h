#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "components/board/Advice.h"
#include "components/board/Adviser.h"
#include "rules/Board.h"

// A browser build without threads answers on the spot; shipped boards answer within a frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define DECANT_ADVICE_ON_THE_SPOT 1
#else
#include <stop_token>
#include <thread>
#endif

namespace components {

// Runs the adviser on a thread of its own, so that a long search never holds up a frame.
// It works on the newest question only: asking again gives up the search under way.
class AdviceWorker {
 public:
  struct Question {
    rules::Board now;
    // The boards undo reaches, the nearest first.
    std::vector<rules::Board> history;
  };

  AdviceWorker();
  AdviceWorker(const AdviceWorker&) = delete;
  AdviceWorker& operator=(const AdviceWorker&) = delete;

  // Queues `question` in place of any earlier one; the number names its answer.
  std::uint64_t ask(Question question);
  // The answer to question `id` once it is ready, waiting up to `wait` for it; nothing when
  // it is not ready by then or a newer question has replaced it.
  std::optional<Advice> answer(std::uint64_t id, std::chrono::milliseconds wait);

 private:
#ifndef DECANT_ADVICE_ON_THE_SPOT
  void run(std::stop_token stop);
#endif

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<Question> pending_;
  std::uint64_t asked_ = 0;
  std::uint64_t answered_ = 0;
  Advice answer_;
  std::atomic<bool> cancel_{false};
  Adviser adviser_;
#ifndef DECANT_ADVICE_ON_THE_SPOT
  // Last, so that it stops and joins before anything it uses is gone.
  std::jthread thread_;
#endif
};

}  // namespace components
