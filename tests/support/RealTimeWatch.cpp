/*
 * Takes the place of C library functions that allocate, free, lock, yield or sleep: each call adds
 * to a counter and then goes on to the real function. countRealTimeViolations() clears the
 * counter, runs the function and reads the counter. The allocator is reached by its second names,
 * the other functions through dlsym.
 */
#include "tests/support/RealTimeWatch.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>

namespace
{
// One counter per thread, so calls made on other threads meanwhile don't show in the result.
thread_local int violations = 0;

/** Counts the call and hands it on to the function of that name in the C library. */
template <typename Function, typename... Arguments>
auto forward (Function*, const char* name, Arguments... arguments)
{
    ++violations;
    // RTLD_NEXT finds the definition after this program's own. Calling by plain name would come
    // straight back here. The unnamed first parameter only supplies the type.
    return reinterpret_cast<Function*> (dlsym (RTLD_NEXT, name)) (arguments...);
}
} // namespace

int countRealTimeViolations (const std::function<void()>& function)
{
    // Starts from zero on each call, so nested calls would lose the outer count.
    violations = 0;
    function();
    return violations;
}

// Looking a function up may itself allocate, so the allocator is reached through glibc's second names for it.
extern "C" void* __libc_malloc (size_t);
extern "C" void* __libc_calloc (size_t, size_t);
extern "C" void* __libc_realloc (void*, size_t);
extern "C" void* __libc_memalign (size_t, size_t);
extern "C" void __libc_free (void*);

#pragma GCC visibility push(default)

// Default visibility lets calls from shared libraries reach these definitions too.
extern "C" void* malloc (size_t size)
{
    ++violations;
    return __libc_malloc (size);
}

extern "C" void* calloc (size_t count, size_t size)
{
    ++violations;
    return __libc_calloc (count, size);
}

extern "C" void* realloc (void* memory, size_t size)
{
    ++violations;
    return __libc_realloc (memory, size);
}

extern "C" void* aligned_alloc (size_t alignment, size_t size)
{
    ++violations;
    return __libc_memalign (alignment, size);
}

extern "C" int posix_memalign (void** memory, size_t alignment, size_t size)
{
    *memory = aligned_alloc (alignment, size);
    // The count was made in aligned_alloc. This function reports failure by its return value.
    return *memory != nullptr ? 0 : ENOMEM;
}

extern "C" void free (void* memory)
{
    // Freeing null does nothing, so it isn't counted.
    violations += memory != nullptr ? 1 : 0;
    __libc_free (memory);
}

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    // __func__ is also the name to look up, so the two can't drift apart.
    return forward (pthread_mutex_lock, __func__, mutex);
}

extern "C" int pthread_rwlock_rdlock (pthread_rwlock_t* lock)
{
    return forward (pthread_rwlock_rdlock, __func__, lock);
}

extern "C" int pthread_rwlock_wrlock (pthread_rwlock_t* lock)
{
    return forward (pthread_rwlock_wrlock, __func__, lock);
}

extern "C" int sem_wait (sem_t* semaphore)
{
    return forward (sem_wait, __func__, semaphore);
}

extern "C" int sched_yield()
{
    return forward (sched_yield, __func__);
}

extern "C" int nanosleep (const timespec* duration, timespec* remaining)
{
    return forward (nanosleep, __func__, duration, remaining);
}

#pragma GCC visibility pop
