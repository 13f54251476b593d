// Who holds the heap: a sampling record of live allocations by call stack, loaded into a program
// with LD_PRELOAD. Every block of 64 kB or more is recorded, and about one in 16 of the smaller
// ones, picked by its address, each counted 16 times over. SIGUSR1 writes what is held at that
// moment, by stack, to $HEAP_SAMPLE_OUT.<pid>.<n> (at the next allocation after the signal); the
// stacks are raw addresses beside the process's map, for heap_sample_report.py to name.
// Build: cc -O2 -shared -fPIC -ftls-model=initial-exec -o heap_sample.so heap_sample.c -ldl
#define _GNU_SOURCE
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);
extern void __libc_free(void*);

enum {
  kLarge = 64 * 1024,
  kSampleShift = 4,  // one in 16
  kDepth = 30,
  kSkip = 2,  // this file's frames
  kLiveBits = 20,
  kStackBits = 17,
};

typedef struct {
  uintptr_t address;  // 0: empty
  uint32_t size;
  uint32_t weight;
  uint32_t stack;
} Live;

typedef struct {
  uint64_t hash;  // 0: empty
  uint32_t depth;
  void* frames[kDepth];
} Stack;

static Live* live;
static Stack* stacks;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static __thread int inside;
static volatile sig_atomic_t dumpWanted;
static int dumps;
static int ready;

static uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

static int IsSampled(uintptr_t address) { return (Mix(address) & ((1u << kSampleShift) - 1)) == 0; }

static uint32_t FindStack(void** frames, int depth) {
  uint64_t hash = 1469598103934665603ULL;
  for (int i = 0; i < depth; ++i) hash = Mix(hash ^ (uintptr_t)frames[i]);
  if (hash == 0) hash = 1;
  const uint32_t mask = (1u << kStackBits) - 1;
  for (uint32_t i = (uint32_t)hash & mask, n = 0; n <= mask; i = (i + 1) & mask, ++n) {
    Stack* stack = &stacks[i];
    if (stack->hash == hash && stack->depth == (uint32_t)depth &&
        memcmp(stack->frames, frames, sizeof(void*) * (size_t)depth) == 0) {
      return i;
    }
    if (stack->hash == 0) {
      stack->hash = hash;
      stack->depth = (uint32_t)depth;
      memcpy(stack->frames, frames, sizeof(void*) * (size_t)depth);
      return i;
    }
  }
  return 0;
}

static void Insert(uintptr_t address, size_t size, uint32_t weight, uint32_t stack) {
  const uint32_t mask = (1u << kLiveBits) - 1;
  for (uint32_t i = (uint32_t)Mix(address) & mask, n = 0; n <= mask; i = (i + 1) & mask, ++n) {
    if (live[i].address == 0 || live[i].address == address) {
      live[i] = (Live){address, size > UINT32_MAX ? UINT32_MAX : (uint32_t)size, weight, stack};
      return;
    }
  }
}

static void Erase(uintptr_t address) {
  const uint32_t mask = (1u << kLiveBits) - 1;
  uint32_t i = (uint32_t)Mix(address) & mask;
  for (uint32_t n = 0; live[i].address != address; i = (i + 1) & mask, ++n) {
    if (live[i].address == 0 || n > mask) return;
  }
  // Backward shift, so that probing needs no tombstones.
  for (uint32_t j = (i + 1) & mask;; j = (j + 1) & mask) {
    if (live[j].address == 0) break;
    const uint32_t home = (uint32_t)Mix(live[j].address) & mask;
    if (((j - home) & mask) >= ((j - i) & mask)) {
      live[i] = live[j];
      i = j;
    }
  }
  live[i].address = 0;
}

static void Write(int fd, const char* text, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, text, length);
    if (written <= 0) return;
    text += written;
    length -= (size_t)written;
  }
}

static void CopyMaps(int fd) {
  const int maps = open("/proc/self/maps", O_RDONLY);
  if (maps < 0) return;
  char buffer[8192];
  ssize_t n;
  while ((n = read(maps, buffer, sizeof buffer)) > 0) Write(fd, buffer, (size_t)n);
  close(maps);
}

// Called with the lock held.
static void Dump(void) {
  const char* prefix = getenv("HEAP_SAMPLE_OUT");
  char name[512];
  snprintf(name, sizeof name, "%s.%d.%d", prefix ? prefix : "heap_sample", (int)getpid(), dumps++);
  const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  uint64_t* bytes = mmap(NULL, sizeof(uint64_t) * 2 << kStackBits, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (bytes == MAP_FAILED) {
    close(fd);
    return;
  }
  uint64_t* counts = bytes + (1u << kStackBits);
  for (uint32_t i = 0; i < (1u << kLiveBits); ++i) {
    if (live[i].address == 0) continue;
    bytes[live[i].stack] += (uint64_t)live[i].size * live[i].weight;
    counts[live[i].stack] += live[i].weight;
  }
  const struct mallinfo2 info = mallinfo2();
  char line[256];
  int n = snprintf(line, sizeof line, "mallinfo arena %zu inuse %zu free %zu mmapped %zu\n",
                   info.arena, info.uordblks, info.fordblks, info.hblkhd);
  Write(fd, line, (size_t)n);
  for (uint32_t s = 0; s < (1u << kStackBits); ++s) {
    if (bytes[s] == 0) continue;
    n = snprintf(line, sizeof line, "stack %llu %llu", (unsigned long long)bytes[s],
                 (unsigned long long)counts[s]);
    Write(fd, line, (size_t)n);
    for (uint32_t f = 0; f < stacks[s].depth; ++f) {
      n = snprintf(line, sizeof line, " %lx", (unsigned long)(uintptr_t)stacks[s].frames[f]);
      Write(fd, line, (size_t)n);
    }
    Write(fd, "\n", 1);
  }
  Write(fd, "maps\n", 5);
  CopyMaps(fd);
  munmap(bytes, sizeof(uint64_t) * 2 << kStackBits);
  close(fd);
}

static void Record(void* block, size_t size) {
  if (!block || !ready || inside) return;
  const uintptr_t address = (uintptr_t)block;
  const int large = size >= kLarge;
  if (!large && !IsSampled(address)) {
    if (!dumpWanted) return;
  }
  ++inside;
  void* frames[kDepth + kSkip];
  int depth = 0;
  if (large || IsSampled(address)) depth = backtrace(frames, kDepth + kSkip);
  pthread_mutex_lock(&lock);
  if (depth > 0) {
    const int kept = depth > kSkip ? depth - kSkip : 0;
    Insert(address, size, large ? 1 : 1u << kSampleShift, FindStack(frames + kSkip, kept));
  }
  if (dumpWanted) {
    dumpWanted = 0;
    Dump();
  }
  pthread_mutex_unlock(&lock);
  --inside;
}

static void Forget(void* block) {
  if (!block || !ready || inside) return;
  const uintptr_t address = (uintptr_t)block;
  if (malloc_usable_size(block) < kLarge && !IsSampled(address)) return;
  ++inside;
  pthread_mutex_lock(&lock);
  Erase(address);
  pthread_mutex_unlock(&lock);
  --inside;
}

static void OnSignal(int signal) {
  (void)signal;
  dumpWanted = 1;
}

static void BeforeFork(void) { pthread_mutex_lock(&lock); }
static void AfterFork(void) { pthread_mutex_unlock(&lock); }

__attribute__((constructor)) static void Start(void) {
  ++inside;
  live = mmap(NULL, sizeof(Live) << kLiveBits, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
              -1, 0);
  stacks = mmap(NULL, sizeof(Stack) << kStackBits, PROT_READ | PROT_WRITE,
                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  void* frames[4];
  backtrace(frames, 4);  // loads the unwinder, which allocates
  pthread_atfork(BeforeFork, AfterFork, AfterFork);
  signal(SIGUSR1, OnSignal);
  ready = live != MAP_FAILED && stacks != MAP_FAILED;
  --inside;
}

void* malloc(size_t size) {
  void* block = __libc_malloc(size);
  Record(block, size);
  return block;
}

void free(void* block) {
  Forget(block);
  __libc_free(block);
}

void* calloc(size_t count, size_t size) {
  void* block = __libc_calloc(count, size);
  Record(block, count * size);
  return block;
}

void* realloc(void* old, size_t size) {
  Forget(old);
  void* block = __libc_realloc(old, size);
  if (!block && size != 0 && old) {
    Record(old, malloc_usable_size(old));
    return block;
  }
  Record(block, size);
  return block;
}

void* memalign(size_t alignment, size_t size) {
  void* block = __libc_memalign(alignment, size);
  Record(block, size);
  return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** result, size_t alignment, size_t size) {
  void* block = __libc_memalign(alignment, size);
  if (!block) return ENOMEM;
  Record(block, size);
  *result = block;
  return 0;
}

void* valloc(size_t size) { return memalign((size_t)sysconf(_SC_PAGESIZE), size); }
