// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures one start of a program on an X display without a window manager:
// the time from exec to its first top-level window being mapped, the time to
// its first drawn frame, and its peak resident memory.
//
// The first drawn frame is the first moment the window shows what it shows
// once it has settled: the window's picture is taken at its map and after
// every change that the X Damage extension reports (and every 20 ms as a
// safety net), and the first picture that differs from the settled one in at
// most 0.1 % of its pixels counts. The tolerance lets a blinking text cursor
// pass; server-painted backgrounds and borders before the program has drawn
// do not. Peak memory is the child's peak resident size once it has settled,
// before it is told to end.
//
// Usage: zelvano_startup_frame SETTLE_MS PROGRAM [ARGS...]
// Prints: map_ms=<ms> frame_ms=<ms> rss_kib=<KiB>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "tests/support/ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
    double ms = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<std::uint32_t> pixels;
};

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Returns the window's picture, or nothing if it cannot be read (gone,
// unmapped, partly off the screen).
std::optional<Frame> Capture(xcb_connection_t* connection, xcb_window_t window, double ms)
{
    auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (!geometry) {
        return std::nullopt;
    }
    auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0U),
                            nullptr),
        &std::free);
    if (!image) {
        return std::nullopt;
    }
    const auto* data = xcb_get_image_data(image.get());
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(image.get()));
    Frame frame{ms, geometry->width, geometry->height, {}};
    const std::size_t count = std::size_t{frame.width} * frame.height;
    if (length < count * 4) {
        return std::nullopt; // not a 24/32-bit visual
    }
    frame.pixels.resize(count);
    std::memcpy(frame.pixels.data(), data, count * 4);
    for (auto& pixel : frame.pixels) {
        pixel &= 0x00FFFFFFU;
    }
    return frame;
}

std::size_t DifferentPixels(const Frame& a, const Frame& b)
{
    if (a.width != b.width || a.height != b.height) {
        return SIZE_MAX;
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        count += a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
    return count;
}

[[noreturn]] void Fail(const char* message)
{
    std::fprintf(stderr, "zelvano_startup_frame: %s\n", message);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        Fail("usage: zelvano_startup_frame SETTLE_MS PROGRAM [ARGS...]");
    }
    // Pictures are large; returning each to the kernel at once would cost the
    // probe more than it should take from the machine during a start.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    const double settleMs = std::atof(argv[1]);
    constexpr double kDeadlineMs = 20000;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        Fail("cannot connect to the X display");
    }
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        Fail("the X server has no Damage extension");
    }
    std::free(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        Fail("fork failed");
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }

    xcb_window_t target = XCB_NONE;
    double mapMs = -1;
    std::vector<Frame> frames;
    auto record = [&](double ms) {
        if (auto frame = Capture(connection, target, ms)) {
            if (frames.empty() || DifferentPixels(frames.back(), *frame) != 0) {
                frames.push_back(std::move(*frame));
            }
        }
    };

    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    double lastCaptureMs = 0;
    while (true) {
        const double now = MillisecondsSince(start);
        if (now > kDeadlineMs || (mapMs >= 0 && now > mapMs + settleMs)) {
            break;
        }
        int childStatus = 0;
        if (waitpid(child, &childStatus, WNOHANG) == child) {
            Fail("the program ended before it settled");
        }
        poll(&descriptor, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const double ms = MillisecondsSince(start);
            const auto type = static_cast<std::uint8_t>(event->response_type & 0x7F);
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root && !created->override_redirect) {
                    xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (target == XCB_NONE && mapped->event == root && !mapped->override_redirect) {
                    target = mapped->window;
                    mapMs = ms;
                    record(ms);
                    lastCaptureMs = ms;
                }
            } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                xcb_damage_subtract(connection, damaged->damage, XCB_NONE, XCB_NONE);
                if (damaged->drawable == target) {
                    record(ms);
                    lastCaptureMs = ms;
                }
            }
            std::free(event);
        }
        if (target != XCB_NONE && MillisecondsSince(start) - lastCaptureMs >= 20) {
            lastCaptureMs = MillisecondsSince(start);
            record(lastCaptureMs);
        }
        xcb_flush(connection);
        if (xcb_connection_has_error(connection)) {
            Fail("lost the X connection");
        }
    }

    const long peakKiB = zelvano::ResidentMemory::Of(std::to_string(child)).peakKiB;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (frames.empty()) {
        Fail("no window was mapped and drawn in time");
    }
    const Frame& settled = frames.back();
    const std::size_t tolerance = settled.pixels.size() / 1000;
    const auto first = std::find_if(frames.begin(), frames.end(), [&](const Frame& frame) {
        return DifferentPixels(frame, settled) <= tolerance;
    });
    std::printf("map_ms=%.1f frame_ms=%.1f rss_kib=%ld\n", mapMs, first->ms, peakKiB);
    return 0;
}
