// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Another X client that owns a selection with a text and answers requests
// for it as a slow, hung or dying program would. It writes a line to LOG
// for each request (the target's name) as it arrives, and "cleared" when
// another program takes the selection, after which it ends.
// Usage: ClipboardOwner CLIPBOARD|PRIMARY MODE TEXT-FILE LOG
// MODE: answer, late:MILLISECONDS (the text that late; what it offers at
// once), never (the text never), or die (starts an incremental transfer of
// the text, sends one part and ends).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// Set once in main before any helper runs; all helpers use it.
xcb_connection_t* connection = nullptr;
// Null until the selection is owned, so Log must not be called earlier.
std::FILE* logFile = nullptr;

// Waits for the server's answer. The 0 creates an atom that does not exist yet; if the request
// fails, the result is XCB_ATOM_NONE. The reply belongs to the caller and must be freed.
xcb_atom_t Atom(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::string AtomName(xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    // The name in the reply has no terminating zero, so its length is passed along.
    std::string name = reply != nullptr
                           ? std::string(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply))
                           : "?";
    std::free(reply);
    return name;
}

void Log(const std::string& line)
{
    std::fprintf(logFile, "%s\n", line.c_str());
    // Flushed line by line, so a reader sees a request as soon as it arrives, even if this program
    // hangs or ends next.
    std::fflush(logFile);
}

// Tells the requestor that its answer is in property; XCB_ATOM_NONE means refused. Time, selection
// and target are repeated from the request, so that the requestor can match the two. The property
// must be written before this call.
void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    // xcb only buffers requests; this also sends the property change made just before.
    xcb_flush(connection);
}

// Waits for the requestor to delete the property, as it does to ask for the next part.
void WaitForDeletion(xcb_window_t window, xcb_atom_t property)
{
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
        // The top bit marks events sent by another client, so it is masked off before the type is
        // compared.
        const bool deleted = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                             change->window == window && change->atom == property &&
                             change->state == XCB_PROPERTY_DELETE;
        std::free(event);
        if (deleted) {
            return;
        }
    }
    // xcb_wait_for_event returns null only when the connection has failed; no deletion can arrive
    // any more.
    std::exit(1);
}

} // namespace

// Takes the selection, creates the log as the sign that it is ready, then loops: wait, queue
// incoming requests, answer those that are due. Exits with 2 for wrong usage, 1 if the display or
// the selection cannot be had or the connection breaks, and 0 after "cleared" or "died".
int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: ClipboardOwner CLIPBOARD|PRIMARY MODE TEXT-FILE LOG\n");
        return 2;
    }
    const std::string mode = argv[2];
    std::ifstream file(argv[3], std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // "late:500" gives 500 ms; every other mode gives 0, which makes a request due at once.
    const auto delay =
        std::chrono::milliseconds(mode.rfind("late:", 0) == 0 ? std::atoi(mode.c_str() + 5) : 0);

    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // A selection is owned by a window, so a tiny one is created and never mapped. An input-only
    // window must have depth 0, which XCB_COPY_FROM_PARENT stands for here, and no border.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t selection = Atom(argv[1]);
    const xcb_atom_t targets = Atom("TARGETS");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_atom_t incr = Atom("INCR");
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    // Setting the owner brings no reply, so the server is asked who owns the selection now.
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (owner == nullptr || owner->owner != window) {
        return 1;
    }
    std::free(owner);
    // The log's existence says the selection is ours.
    logFile = std::fopen(argv[4], "w");

    // Parts of the text no larger than a request may carry.
    const std::size_t part = 64 * 1024;
    struct Pending {
        Clock::time_point due;
        xcb_selection_request_event_t request;
    };
    // The front is answered next. TARGETS requests go to the front and are due at once; the others
    // share one delay, so appending them keeps them in order of due time.
    std::vector<Pending> pending;
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        // -1 lets poll sleep until an event comes, as nothing is waiting to be answered.
        int wait = -1;
        if (!pending.empty()) {
            // An overdue entry would give a negative time, which poll takes as "no limit"; hence
            // the 0.
            wait = int(std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(pending.front().due - Clock::now())
                       .count()));
        }
        pollfd watched{fd, POLLIN, 0};
        poll(&watched, 1, wait);
        // Takes every queued event, since one read may bring in several and those already read
        // would not wake poll again.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_SELECTION_CLEAR) {
                Log("cleared");
                return 0;
            }
            if (type == XCB_SELECTION_REQUEST) {
                const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                Log(AtomName(request.target));
                if (request.target == targets) {
                    // What is offered is told without the delay, and in mode "never" as well; only
                    // other targets are held back.
                    pending.insert(pending.begin(), {Clock::now(), request});
                } else if (mode != "never") {
                    // The request is copied into the entry, because the event's memory is freed
                    // just below. In mode "never" it has been logged but is not queued, so no
                    // answer follows.
                    pending.push_back({Clock::now() + delay, request});
                }
            }
            std::free(event);
        }
        // A broken connection makes poll return immediately, so without this the loop would spin.
        if (xcb_connection_has_error(connection) != 0) {
            return 1;
        }
        while (!pending.empty() && pending.front().due <= Clock::now()) {
            // Copied out first, because erase destroys the entry and the answer still needs it.
            xcb_selection_request_event_t request = pending.front().request;
            pending.erase(pending.begin());
            // Old clients may leave the property empty; by convention the target's name then
            // serves as the property.
            const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
            if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                Notify(request, property);
            } else if (request.target != utf8) {
                // Any target but the two offered, STRING for example, is refused instead of left
                // waiting.
                Notify(request, XCB_ATOM_NONE);
            } else if (text.size() <= part && mode != "die") {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, utf8, 8,
                                    text.size(), text.data());
                Notify(request, property);
            } else {
                // Incremental: the size first, then each part once the
                // requestor has taken the one before, then an empty part.
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                // Deletions on another client's window are reported only if asked for, and this
                // has to happen before Notify, as the requestor may delete the property right
                // after it.
                xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &mask);
                const auto size = uint32_t(text.size());
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32,
                                    1, &size);
                Notify(request, property);
                // The first wait is for the deletion of the size announcement. A text of 150000
                // bytes then goes out as 65536, 65536 and 18928 bytes, and the empty part that
                // ends the transfer follows.
                for (std::size_t at = 0;; at += part) {
                    WaitForDeletion(request.requestor, property);
                    const std::size_t length = at < text.size() ? std::min(part, text.size() - at) : 0;
                    // On the final round at lies beyond the text, so the offset is capped at its
                    // end.
                    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, utf8,
                                        8, length, text.data() + std::min(at, text.size()));
                    xcb_flush(connection);
                    // The flush above has sent the one part; ending here leaves the requestor
                    // waiting for a next part that never comes.
                    if (mode == "die") {
                        Log("died");
                        return 0;
                    }
                    if (length == 0) {
                        break;
                    }
                }
            }
        }
    }
}
