#pragma once
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

// Makes the disk look full to this process: while it lives, a write that would grow a file
// past `bytes` fails with EFBIG, as a full disk fails with ENOSPC, instead of the process
// being stopped by the signal such writes raise.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &was_);
    signal_was_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit now = was_;
    now.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &now);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &was_);
    std::signal(SIGXFSZ, signal_was_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit was_{};
  void (*signal_was_)(int) = SIG_DFL;
};

}  // namespace testing_support
