#pragma once
// The kind of platform this build runs on, fixed at compile time.

namespace zodi {

enum class PlatformKind {
    Android,
    WindowsStoreX86,
    WindowsStoreX64,
    WindowsStoreArm,
    MacDesktop,
    LinuxDesktop,
    Other,
};

constexpr PlatformKind CurrentPlatform() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(_WIN32) && (defined(_M_ARM) || defined(_M_ARM64) || defined(__aarch64__) || defined(__arm__))
    return PlatformKind::WindowsStoreArm;
#elif defined(_WIN64)
    return PlatformKind::WindowsStoreX64;
#elif defined(_WIN32)
    return PlatformKind::WindowsStoreX86;
#elif defined(__APPLE__)
    return PlatformKind::MacDesktop;
#elif defined(__linux__) && defined(__x86_64__)
    return PlatformKind::LinuxDesktop;
#else
    return PlatformKind::Other;
#endif
}

constexpr bool IsWindowsStore(PlatformKind kind) {
    return kind == PlatformKind::WindowsStoreX86 || kind == PlatformKind::WindowsStoreX64 ||
           kind == PlatformKind::WindowsStoreArm;
}

// The desktop build: the 64-bit x86 Windows store build, and the Linux x86-64 build that stands in for it.
constexpr bool IsDesktop(PlatformKind kind) {
    return kind == PlatformKind::WindowsStoreX64 || kind == PlatformKind::LinuxDesktop;
}

} // namespace zodi
