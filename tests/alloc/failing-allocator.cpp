// An allocator loaded in front of the C library's (LD_PRELOAD) that makes a
// chosen allocation of a run fail, as if memory had run out there. It counts
// the allocations a program makes once the program's own code starts: those of
// the loader and of the C library's start-up come before and are not counted.
// Every way of asking the heap for memory counts (malloc, calloc, realloc,
// reallocarray, aligned_alloc, memalign, posix_memalign, valloc, pvalloc);
// a failure gives what the C library gives when memory is exhausted (a null
// pointer and ENOMEM; realloc keeps the old block). Set in the environment:
//
//   FAIL_ALLOCATION=K           the K-th allocation fails (1 is the first);
//                               0 or unset: none fails
//   FAIL_ALLOCATION_MODE=MODE   "onward" (the default): the K-th and every one
//                               after it fail; "once": only the K-th fails
//   COUNT_ALLOCATIONS_TO=FILE   at exit, the number of allocations counted is
//                               written to FILE
//
// The requests are passed to the C library's own entry points (__libc_malloc
// and the like), so the allocator needs no lookup and allocates nothing itself.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t n) noexcept;
void* __libc_calloc(std::size_t count, std::size_t n) noexcept;
void* __libc_realloc(void* p, std::size_t n) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t n) noexcept;
void* __libc_valloc(std::size_t n) noexcept;
void* __libc_pvalloc(std::size_t n) noexcept;
}

namespace {

bool counting = false;
bool onward = true;
std::uint64_t failAt = 0;
std::uint64_t counted = 0;

std::uint64_t number(const char* text) {
  std::uint64_t n = 0;
  if (text != nullptr)
    for (; *text >= '0' && *text <= '9'; ++text)
      n = n * 10 + static_cast<std::uint64_t>(*text - '0');
  return n;
}

// Counts one allocation; whether it is to fail.
bool failsNow() {
  if (!counting) return false;
  ++counted;
  bool fails = failAt != 0 && (onward ? counted >= failAt : counted == failAt);
  if (fails) errno = ENOMEM;
  return fails;
}

// Runs after the C library has started and before the program's own code.
[[gnu::constructor]] void startCounting() {
  failAt = number(std::getenv("FAIL_ALLOCATION"));
  const char* mode = std::getenv("FAIL_ALLOCATION_MODE");
  onward = !(mode != nullptr && mode[0] == 'o' && mode[1] == 'n' && mode[2] == 'c' &&
             mode[3] == 'e' && mode[4] == 0);
  counting = true;
}

[[gnu::destructor]] void reportCount() {
  counting = false;
  const char* file = std::getenv("COUNT_ALLOCATIONS_TO");
  if (file == nullptr) return;
  char digits[24];
  int n = sizeof digits;
  std::uint64_t rest = counted;
  digits[--n] = '\n';
  do {
    digits[--n] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  (void)!write(fd, digits + n, sizeof digits - static_cast<std::size_t>(n));
  close(fd);
}

} // namespace

extern "C" {

void* malloc(std::size_t n) noexcept { return failsNow() ? nullptr : __libc_malloc(n); }

void* calloc(std::size_t count, std::size_t n) noexcept {
  return failsNow() ? nullptr : __libc_calloc(count, n);
}

// realloc(p, 0) gives the block back: not an allocation.
void* realloc(void* p, std::size_t n) noexcept {
  if ((p == nullptr || n != 0) && failsNow()) return nullptr;
  return __libc_realloc(p, n);
}

void* reallocarray(void* p, std::size_t count, std::size_t n) noexcept {
  if (n != 0 && count > static_cast<std::size_t>(-1) / n) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(p, count * n);
}

void* memalign(std::size_t alignment, std::size_t n) noexcept {
  return failsNow() ? nullptr : __libc_memalign(alignment, n);
}

void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
  return memalign(alignment, n);
}

int posix_memalign(void** p, std::size_t alignment, std::size_t n) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  int saved = errno; // posix_memalign reports through its result alone
  void* block = memalign(alignment, n);
  errno = saved;
  if (block == nullptr) return ENOMEM;
  *p = block;
  return 0;
}

void* valloc(std::size_t n) noexcept { return failsNow() ? nullptr : __libc_valloc(n); }

void* pvalloc(std::size_t n) noexcept { return failsNow() ? nullptr : __libc_pvalloc(n); }
}
