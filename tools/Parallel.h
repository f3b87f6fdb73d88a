#pragma once
// Runs job(i) for i in [0, count) on `threads` threads; the first failure stops the rest and is
// passed on.

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zodi::tool {

template <typename Job> void Parallel(std::size_t count, int threads, Job job) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex mutex;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&]() {
            for (std::size_t i = next++; i < count; i = next++) {
                try {
                    job(i);
                } catch (...) {
                    std::lock_guard lock(mutex);
                    if (!failure)
                        failure = std::current_exception();
                    next = count;
                }
            }
        });
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace zodi::tool
