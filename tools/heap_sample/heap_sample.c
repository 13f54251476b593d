// Who holds the heap: a sampling record of live allocations by call stack, loaded into a program
// with LD_PRELOAD. Every block of 64 kB or more is recorded, and about one in 16 of the smaller
// ones, picked by its address, each counted 16 times over. SIGUSR1 writes what is held at that
// moment, by stack, to $HEAP_SAMPLE_OUT.<pid>.<n> (at the next allocation after the signal); the
// stacks are raw addresses beside the process's map, for heap_sample_report.py to name.
// With HEAP_SAMPLE_BLOCKS=1 every block is followed, each with the number of records written before
// it was allocated, and each record also writes every live block and the main heap's resident pages
// to the same name with ".blocks" added, for heap_sample_pages.py; the stacks stay sampled. Since
// the library answers SIGUSR1, give it to the program alone, not to a display server before it
// that is waiting to send that signal once it is ready: xvfb-run ... env LD_PRELOAD=... program.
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
  kLiveBits = 22,
  kStackBits = 17,
};

typedef struct {
  uintptr_t address;  // 0: empty
  uint32_t size;
  uint32_t weight;
  uint32_t stack;
  uint32_t epoch;  // records written before the block was allocated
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
static int everyBlock;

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
      live[i] = (Live){address, size > UINT32_MAX ? UINT32_MAX : (uint32_t)size, weight, stack,
                       (uint32_t)dumps};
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

typedef struct {
  int fd;
  size_t used;
  char data[1 << 16];
} Output;

static void Put(Output* out, const void* data, size_t length) {
  if (out->used + length > sizeof out->data) {
    Write(out->fd, out->data, out->used);
    out->used = 0;
  }
  memcpy(out->data + out->used, data, length);
  out->used += length;
}

// The main heap's bounds, from the process's map.
static int HeapBounds(uintptr_t* lo, uintptr_t* hi) {
  FILE* maps = fopen("/proc/self/maps", "r");
  if (!maps) return 0;
  char line[512];
  int found = 0;
  // The heap can be mapped in several pieces, one after another.
  while (fgets(line, sizeof line, maps)) {
    uintptr_t from, to;
    if (!strstr(line, "[heap]") || sscanf(line, "%lx-%lx", &from, &to) != 2) continue;
    if (!found || from < *lo) *lo = from;
    if (!found || to > *hi) *hi = to;
    found = 1;
  }
  fclose(maps);
  return found;
}

// Binary: "blocks" and a count, then {address, size | epoch << 32, stack | weight << 32} for each
// live block, where stack is the number of its stack's line in the record (~0 for an unsampled
// block); "pages", the address of each resident page of the main heap, and their count.
static void DumpBlocks(const char* name, const uint64_t* bytes) {
  char path[600];
  snprintf(path, sizeof path, "%s.blocks", name);
  static Output out;
  out.fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  out.used = 0;
  if (out.fd < 0) return;
  // The record lists the stacks that hold any bytes, in order.
  uint32_t* lines = mmap(NULL, sizeof(uint32_t) << kStackBits, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (lines == MAP_FAILED) {
    close(out.fd);
    return;
  }
  for (uint32_t s = 0, line = 0; s < (1u << kStackBits); ++s) {
    lines[s] = bytes[s] ? line++ : UINT32_MAX;
  }
  uint64_t count = 0;
  for (uint32_t i = 0; i < (1u << kLiveBits); ++i) count += live[i].address != 0;
  Put(&out, "blocks\0\0", 8);
  Put(&out, &count, 8);
  for (uint32_t i = 0; i < (1u << kLiveBits); ++i) {
    if (live[i].address == 0) continue;
    const uint64_t record[3] = {live[i].address,
                                (uint64_t)live[i].size | (uint64_t)live[i].epoch << 32,
                                (uint64_t)(live[i].weight ? lines[live[i].stack] : UINT32_MAX) |
                                    (uint64_t)live[i].weight << 32};
    Put(&out, record, sizeof record);
  }
  munmap(lines, sizeof(uint32_t) << kStackBits);
  uintptr_t lo = 0, hi = 0;
  const long page = sysconf(_SC_PAGESIZE);
  uint64_t pages = 0;
  const int map = HeapBounds(&lo, &hi) ? open("/proc/self/pagemap", O_RDONLY) : -1;
  Put(&out, "pages\0\0\0", 8);
  // The count is written after the pages, as a trailer.
  if (map >= 0) {
    for (uintptr_t at = lo; at < hi; at += (uintptr_t)page * 512) {
      uint64_t entries[512];
      const uintptr_t n = (hi - at) / (uintptr_t)page < 512 ? (hi - at) / (uintptr_t)page : 512;
      if (pread(map, entries, n * 8, (off_t)(at / (uintptr_t)page * 8)) != (ssize_t)(n * 8)) break;
      for (uintptr_t k = 0; k < n; ++k) {
        if (!(entries[k] >> 63 & 1)) continue;
        const uint64_t address = at + k * (uintptr_t)page;
        Put(&out, &address, 8);
        ++pages;
      }
    }
    close(map);
  }
  Put(&out, &pages, 8);
  Write(out.fd, out.data, out.used);
  close(out.fd);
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
    if (live[i].address == 0 || live[i].weight == 0) continue;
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
  close(fd);
  if (everyBlock) DumpBlocks(name, bytes);
  munmap(bytes, sizeof(uint64_t) * 2 << kStackBits);
}

static void Record(void* block, size_t size) {
  if (!block || !ready || inside) return;
  const uintptr_t address = (uintptr_t)block;
  const int large = size >= kLarge;
  const int sampled = large || IsSampled(address);
  if (!sampled && !everyBlock) {
    if (!dumpWanted) return;
  }
  ++inside;
  void* frames[kDepth + kSkip];
  int depth = 0;
  if (sampled) depth = backtrace(frames, kDepth + kSkip);
  pthread_mutex_lock(&lock);
  if (depth > 0) {
    const int kept = depth > kSkip ? depth - kSkip : 0;
    Insert(address, size, large ? 1 : 1u << kSampleShift, FindStack(frames + kSkip, kept));
  } else if (everyBlock) {
    Insert(address, size, 0, 0);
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
  if (!everyBlock && malloc_usable_size(block) < kLarge && !IsSampled(address)) return;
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
  const char* every = getenv("HEAP_SAMPLE_BLOCKS");
  everyBlock = every && every[0] == '1';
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
