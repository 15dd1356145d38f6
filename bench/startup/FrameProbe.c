/* Preloaded into the desktop build by bench/startup.sh. Counts every heap allocation of the
 * process (ours, SDL's and the driver's, on every thread) and the frames presented, and on exit
 * appends to $FG_PROBE_OUT:
 *   allocs_per_frame=<allocations between presents FROM and TO, divided by TO - FROM>
 *   peak_rss_kib=<VmHWM>
 *   frames=<presents seen>
 *   steady_rss_kib, steady_anon_kib (heap, stacks), steady_file_kib (mapped libraries and files),
 *   steady_heap_kib (malloc'd bytes in use): the memory at present TO
 * FG_PROBE_FROM / FG_PROBE_TO choose the steady stretch (default 350 and 550). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <malloc.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

static atomic_long allocations;
static long presents, fromFrame = 350, toFrame = 550, atFrom = -1, atTo = -1;
static char steadyMemory[512];
static void NoteMemory(void) {
    long rss = -1, anon = -1, file = -1;
    FILE* s = fopen("/proc/self/status", "r");
    char line[256];
    while (s && fgets(line, sizeof line, s)) {
        if (strncmp(line, "VmRSS:", 6) == 0) rss = atol(line + 6);
        if (strncmp(line, "RssAnon:", 8) == 0) anon = atol(line + 8);
        if (strncmp(line, "RssFile:", 8) == 0) file = atol(line + 8);
    }
    if (s) fclose(s);
    struct mallinfo2 m = mallinfo2();
    snprintf(steadyMemory, sizeof steadyMemory, "steady_rss_kib=%ld\nsteady_anon_kib=%ld\nsteady_file_kib=%ld\nsteady_heap_kib=%zu\n", rss, anon, file, (m.uordblks + m.hblkhd) / 1024);
}

void* malloc(size_t n) { atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed); return __libc_malloc(n); }
void* calloc(size_t a, size_t b) { atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed); return __libc_calloc(a, b); }
void* realloc(void* p, size_t n) { atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed); return __libc_realloc(p, n); }
void* memalign(size_t a, size_t n) { atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed); return __libc_memalign(a, n); }
void* aligned_alloc(size_t a, size_t n) { return memalign(a, n); }
int posix_memalign(void** out, size_t a, size_t n) {
    void* p = memalign(a, n);
    if (!p) return 12;
    *out = p;
    return 0;
}

static __attribute__((constructor)) void ReadRange(void) {
    const char* f = getenv("FG_PROBE_FROM");
    const char* t = getenv("FG_PROBE_TO");
    if (f) fromFrame = atol(f);
    if (t) toFrame = atol(t);
}

static void Presented(void) {
    ++presents;
    if (presents == fromFrame) atFrom = atomic_load(&allocations);
    if (presents == toFrame) {
        atTo = atomic_load(&allocations);
        NoteMemory();
    }
}

/* The end of every drawn frame in the desktop build: SDL_RenderPresent with an SDL renderer,
   SDL_UpdateWindowSurface where the game's own rasterizer draws into the window's surface. */
void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    Presented();
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*real)(void*);
    if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int rc = real(window);
    Presented();
    return rc;
}

static __attribute__((destructor)) void Report(void) {
    const char* path = getenv("FG_PROBE_OUT");
    if (!path) return;
    long hwm = -1;
    FILE* s = fopen("/proc/self/status", "r");
    char line[256];
    while (s && fgets(line, sizeof line, s))
        if (strncmp(line, "VmHWM:", 6) == 0) hwm = atol(line + 6);
    if (s) fclose(s);
    FILE* out = fopen(path, "a");
    if (!out) return;
    if (atFrom >= 0 && atTo >= 0)
        fprintf(out, "allocs_per_frame=%.2f\n", (double)(atTo - atFrom) / (double)(toFrame - fromFrame));
    else
        fprintf(out, "allocs_per_frame=nan\n");
    fprintf(out, "peak_rss_kib=%ld\nframes=%ld\n%s", hwm, presents, steadyMemory);
    fclose(out);
}
