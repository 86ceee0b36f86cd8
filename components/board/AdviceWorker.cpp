/*
 * Hands hint questions to an adviser and matches each answer to its question by number. In the
 * threaded build, ask() replaces the pending question and raises the cancel flag, run() takes the
 * question and searches without holding the lock, and answer() waits for the result. The build
 * without threads searches inside ask() itself.
 */
#include "components/board/AdviceWorker.h"

#include <utility>

namespace components {
namespace {

rules::SolverOptions with_cancel(const std::atomic<bool>& cancel) {
  rules::SolverOptions options;
  options.cancel = &cancel;
  return options;
}

}  // namespace

#ifdef DECANT_ADVICE_ON_THE_SPOT

AdviceWorker::AdviceWorker() : adviser_(with_cancel(cancel_)) {}

std::uint64_t AdviceWorker::ask(Question question) {
  answer_ = adviser_.advise(question.now, question.history);
  answered_ = ++asked_;
  return asked_;
}

std::optional<Advice> AdviceWorker::answer(std::uint64_t id, std::chrono::milliseconds) {
  if (answered_ != id) return std::nullopt;
  return answer_;
}

#else

AdviceWorker::AdviceWorker()
    : adviser_(with_cancel(cancel_)), thread_([this](std::stop_token stop) { run(stop); }) {}

std::uint64_t AdviceWorker::ask(Question question) {
  std::uint64_t id = 0;
  {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(question);
    id = ++asked_;
    cancel_ = true;
  }
  changed_.notify_all();
  return id;
}

std::optional<Advice> AdviceWorker::answer(std::uint64_t id, std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  // A newer question also ends the wait, so a caller with a stale number gets nothing at once.
  changed_.wait_for(lock, wait, [&] { return answered_ == id || asked_ != id; });
  if (answered_ != id || asked_ != id) return std::nullopt;
  return answer_;
}

void AdviceWorker::run(std::stop_token stop) {
  const std::stop_callback give_up(stop, [this] { cancel_ = true; });
  while (true) {
    std::optional<Question> question;
    std::uint64_t id = 0;
    {
      std::unique_lock lock(mutex_);
      if (!changed_.wait(lock, stop, [&] { return pending_.has_value(); })) return;
      question.swap(pending_);
      id = asked_;
      cancel_ = stop.stop_requested();
    }
    const Advice advice = adviser_.advise(question->now, question->history);
    {
      const std::lock_guard lock(mutex_);
      // A newer ask() arrived during the search, so this result, perhaps cut short, is dropped. If
      // question 2 comes while 1 runs, answered_ never becomes 1.
      if (id != asked_) continue;
      answered_ = id;
      answer_ = advice;
    }
    changed_.notify_all();
  }
}

#endif

}  // namespace components
