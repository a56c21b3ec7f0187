// Lets 32-bit Wine run under qemu-i386, for kernels that run 64-bit programs only. It is preloaded into each of
// Wine's processes. The machine has no 32-bit C headers, so it declares the little that it needs.

void* dlsym(void* library, const char* name);
int munmap(void* address, unsigned size);
int* __errno_location(void);
int strncmp(const char* a, const char* b, unsigned size);
int unsetenv(const char* name);
int execvp(const char* file, char* const arguments[]);

enum { MAP_FIXED_NOREPLACE = 0x100000, EEXIST = 17 };
#define MAP_FAILED ((void*)-1)
#define RTLD_NEXT ((void*)-1)

// The 64-bit programs that Wine starts could not load this library.
__attribute__((constructor)) static void HideFromChildren(void)
{
    unsetenv("LD_PRELOAD");
}

// The emulator takes MAP_FIXED_NOREPLACE for a hint. Wine then needs most of a minute to lay out its address space.
void* mmap64(void* address, unsigned size, int protection, int flags, int file, long long offset)
{
    static typeof(mmap64)* next;
    if (!next) next = dlsym(RTLD_NEXT, "mmap64");
    void* mapped = next(address, size, protection, flags, file, offset);
    if (!(flags & MAP_FIXED_NOREPLACE) || mapped == address || mapped == MAP_FAILED) return mapped;
    munmap(mapped, size);
    *__errno_location() = EEXIST;
    return MAP_FAILED;
}

// Wine starts its loader and its server by their full paths. The scripts of the same names beside this file are
// first on the PATH, and start them under the emulator.
int execv(const char* path, char* const arguments[])
{
    static const char folder[] = "/usr/lib/wine/";
    const unsigned length = sizeof folder - 1;
    return execvp(strncmp(path, folder, length) == 0 ? path + length : path, arguments);
}

// The emulator leaves the number of the trap out of a signal's context. Without it Wine takes a page fault, which
// it often just repairs, for an illegal instruction.

enum { SIGILL = 4, SIGTRAP = 5, SIGFPE = 8, SIGSEGV = 11, SA_SIGINFO = 4, SI_KERNEL = 0x80 };
enum { TRAP_DIVIDE = 0, TRAP_BREAKPOINT = 3, TRAP_OPCODE = 6, TRAP_PROTECTION = 13, TRAP_PAGE = 14 };

struct SignalInfo {
    int number, error, code;
};

struct Context {
    unsigned header[5], registers[12];
    int trap;
};

typedef void Handler(int signal, struct SignalInfo* info, struct Context* context);

struct Action {
    Handler* handler;
    unsigned mask[32];
    int flags;
    void* restorer;
};

int __sigaction(int signal, const struct Action* action, struct Action* previous);

static Handler* wineHandlers[SIGSEGV + 1];

static void NameTheTrap(int signal, struct SignalInfo* info, struct Context* context)
{
    if (context->trap < 0) {
        switch (signal) {
        case SIGILL: context->trap = TRAP_OPCODE; break;
        case SIGTRAP: context->trap = TRAP_BREAKPOINT; break;
        case SIGFPE: context->trap = TRAP_DIVIDE; break;
        case SIGSEGV: context->trap = info->code == SI_KERNEL ? TRAP_PROTECTION : TRAP_PAGE; break;
        }
    }
    wineHandlers[signal](signal, info, context);
}

int sigaction(int signal, const struct Action* action, struct Action* previous)
{
    const int isTrap = signal == SIGILL || signal == SIGTRAP || signal == SIGFPE || signal == SIGSEGV;
    if (!isTrap || !action || !(action->flags & SA_SIGINFO)) return __sigaction(signal, action, previous);
    struct Action wrapped = *action;
    wrapped.handler = NameTheTrap;
    wineHandlers[signal] = action->handler;
    return __sigaction(signal, &wrapped, previous);
}

// Wine's server kills a process that has not vanished half a second after it ended. On a busy machine the emulator
// needs longer than that to wind up, and the exit status would be lost.

enum { SIGKILL = 9, GRACE_STEPS = 1000, GRACE_STEP_MICROSECONDS = 10000 };

int snprintf(char* text, unsigned size, const char* format, ...);
int access(const char* path, int mode);
int usleep(unsigned microseconds);

int kill(int process, int signal)
{
    if (signal == SIGKILL) {
        char lifeSign[32];
        snprintf(lifeSign, sizeof lifeSign, "/proc/%d/cwd", process);
        for (int step = 0; step < GRACE_STEPS && access(lifeSign, 0) == 0; ++step)
            usleep(GRACE_STEP_MICROSECONDS);
    }
    typeof(kill)* next = dlsym(RTLD_NEXT, "kill");
    return next(process, signal);
}
